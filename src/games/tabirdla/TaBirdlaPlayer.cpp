#include "games/tabirdla/TaBirdlaPlayer.h"

#include <algorithm>

#include "games/tabirdla/TaBirdlaBoard.h"
#include "games/tabirdla/TaBirdlaControl.h"
#include "games/tabirdla/TaBirdlaResult.h"

namespace kovrane {

using namespace tabirdla;

TaBirdlaBoard& TaBirdlaPlayer::table() const {
    return static_cast<TaBirdlaBoard&>(board());
}

TaBirdlaControl& TaBirdlaPlayer::control() const {
    return scene().control<TaBirdlaControl>();
}

void TaBirdlaPlayer::parseCards() {
    DantaInChim data(cardData);
    std::optional<SeatRecord> record = readSeatRecord(data);
    if (!record) return;

    resetHand();
    hand = std::move(record->hand);
    static_cast<RoundCards&>(*this) = std::move(record->cards);
    allTakenCards = takenCards;
    winFlag = isOwn() && TaBirdlaUtils::findWin(hand, takenCards);
}

void TaBirdlaPlayer::resetHand() {
    TablePlayer::resetHand();
    static_cast<RoundCards&>(*this) = {};
    allTakenCards.clear();
    winFlag = false;
}

void TaBirdlaPlayer::showCards() {
    result().hide();
    if (!isPlaying() && playState != PlayState::Result) return clearViews();
    showLists();
    if (playState == PlayState::Result) result<TaBirdlaResult>().drawResult(*this);
}

void TaBirdlaPlayer::showLists() {
    showHand();
    showDiscards();
    showMelds();
}

// The hand takes the place of the discards.
void TaBirdlaPlayer::showFinalCards() {
    if (playState != PlayState::Result) return;
    // Cards that were still in the air never land.
    if (cardData.empty()) return showLists();
    parseCards();
    showHand();
    takenCards.clear();
    allTakenCards.clear();
    discards.clear();
    showMelds();
    showDiscards();
}

void TaBirdlaPlayer::clearSeat() {
    TablePlayer::clearSeat();
    clearViews();
}

void TaBirdlaPlayer::clearViews() {
    scene<TaBirdla>().clearView(position());
}

void TaBirdlaPlayer::showDealtCard(CardByte) {
    handView().appendNewCards(hand);
}

Vec2 TaBirdlaPlayer::dealTargetPosition(int index) const {
    return handPose(index).position;
}

// The other views show no hand during a game, so their cards come and go at the panel.
CardDeal::Pose TaBirdlaPlayer::handPose(int index) const {
    if (view().isBottom()) return {handView().slotPosition(index), kLargeCard};
    return {view().box().center() - kSmallCard.center(), kSmallCard};
}

CardDeal::Pose TaBirdlaPlayer::handCardPose(CardByte card, int fromEnd) const {
    if (!view().isBottom()) return handPose(0);
    return {handView().cardPosition(card, fromEnd), kLargeCard};
}

CardDeal::Pose TaBirdlaPlayer::discardStartPose() const {
    if (!view().isBottom()) return handPose(0);
    return {handView().discardStartPosition(), kLargeCard};
}

CardDeal::Pose TaBirdlaPlayer::takeTargetPose() const {
    if (view().isBottom()) return handPose(handView().getCardCount());
    return {meldView().takenCardPosition(static_cast<int>(allTakenCards.size())), kSmallCard};
}

bool TaBirdlaPlayer::hasRoomFor(CardByte card) const {
    return hand.size() < kMaxHandSize && (card == kFaceDownCard || !TaBirdlaUtils::containsCard(card, hand));
}

void TaBirdlaPlayer::takeCard(CardByte card) {
    for (CardBytes* list : {&hand, &takenCards, &allTakenCards}) list->push_back(card);
}

void TaBirdlaPlayer::removeCards(const CardBytes& cards) {
    for (const CardByte card : cards) {
        auto held = std::ranges::find(hand, card);
        if (held == hand.end()) held = std::ranges::find(hand, kFaceDownCard);
        if (held != hand.end()) hand.erase(held);
    }
    showHand();
}

void TaBirdlaPlayer::dropDiscardedFromHand() {
    hand = TaBirdlaUtils::cardsNotIn(discards, std::move(hand));
    pendingCards = TaBirdlaUtils::cardsNotIn(discards, std::move(pendingCards));
    showHand();
}

void TaBirdlaPlayer::swapCards(int first, int second) {
    if (std::max(first, second) < std::ssize(hand)) std::swap(hand[first], hand[second]);
    showHand();
}

}  // namespace kovrane

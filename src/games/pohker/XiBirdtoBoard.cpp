#include "games/pohker/XiBirdtoBoard.h"

#include <algorithm>
#include <utility>

#include "core/CardImages.h"
#include "core/RSound.h"
#include "core/RText.h"
#include "games/pohker/FiveCardResult.h"
#include "games/pohker/XiBirdtoCard.h"

namespace kovrane {
namespace {

constexpr int kFirstCards = 2;
constexpr int kPromptDelayMs = 1000;
constexpr int kFirstPayoutMs = 3000;
constexpr int kNextPayoutMs = 2000;

constexpr TextId kChooseACard{273};
constexpr TextId kOthersAreChoosing{274};
// Turning a card up makes the same knock as a check.
constexpr PathId kOpenCardSound = PathId::CheckSound;

}  // namespace

void XiBirdtoPlayer::resetHand() {
    FiveCardPlayer::resetHand();
    cardChosen = false;
}

void XiBirdtoPlayer::showHand(CardRow::Entrance entrance) {
    FiveCardPlayer::showHand(entrance);
    if (board().state == BoardState::Result) cardView<XiBirdtoCard>().markWinningCards(hand, winningCards);
}

void XiBirdtoPlayer::openCard(CardByte card) {
    if (hand.size() != kFirstCards) return;
    if (!isOwn()) {
        hand = {kFaceDownCard, card};
    } else if (hand.front() == card) {
        std::ranges::reverse(hand);
    } else if (hand.back() != card) {
        return;
    }
    cardChosen = true;
    showHand(CardRow::Entrance::AtOnce);
}

void XiBirdtoPlayer::concealAtEnd() {
    if (!hand.empty()) hand.front() = kFaceDownCard;
}

XiBirdtoBoard::XiBirdtoBoard() : FiveCardBoard(kFirstPayoutMs, kNextPayoutMs) {}

void XiBirdtoBoard::parseGameData(DantaInChim& data) {
    const int level = readBetLevel(data);
    const int cardCount = data.readByte();
    if (data.ranShort()) return;
    betLevel = level;
    handCardCount_ = cardCount;
}

void XiBirdtoBoard::startGame() {
    handCardCount_ = kFirstCards;
    FiveCardBoard::startGame();
}

void XiBirdtoBoard::finishDeal() {
    if (!std::exchange(handStarted, false)) return FiveCardBoard::finishDeal();
    runAfter(kPromptDelayMs, {this, &XiBirdtoBoard::promptShowCard});
}

// Once the betting has begun, the choice is over, even if its prompt is still to come.
void XiBirdtoBoard::startTurn() {
    stopTimer();
    scene<XiBirdto>().hideNotice();
    FiveCardBoard::startTurn();
}

void XiBirdtoBoard::promptShowCard() {
    if (!isPlaying()) return;
    const auto* own = ownPlayer<XiBirdtoPlayer>();
    if (!own || !own->isPlaying()) return scene<XiBirdto>().showNotice(getText(kOthersAreChoosing));
    if (own->cardChosen) return;
    own->cardView<XiBirdtoCard>().makeChoosable({this, &XiBirdtoBoard::onCardTapped});
    scene<XiBirdto>().showNotice(getText(kChooseACard));
}

void XiBirdtoBoard::onCardTapped(int position) {
    scene<XiBirdto>().hideNotice();
    auto* own = ownPlayer<XiBirdtoPlayer>();
    if (!own || own->cardChosen) return;
    own->sendAction(DataOutChim::of(Byte{static_cast<int>(FiveCardAction::OpenCard)}, Byte{position}));
}

void XiBirdtoBoard::onAction(GameAction& action) {
    if (!isPlaying()) return;
    switch (FiveCardAction{action.subCommand}) {
        case FiveCardAction::OpenCard:
            if (const auto card = readOpenedCard(action.body)) onCardOpened(action.userId, *card);
            break;
        case FiveCardAction::CardsOpened:
            if (const auto round = readSeatRound(action.body)) onCardsOpened(*round);
            break;
        case FiveCardAction::DealRound:
            if (const auto round = readSeatRound(action.body)) onDealRound(*round, false);
            break;
        case FiveCardAction::DealRest:
            if (const auto round = readSeatRounds(action.body)) onDealRound(*round, true);
            break;
        default: FiveCardBoard::onAction(action);
    }
}

void XiBirdtoBoard::onCardOpened(int userId, CardByte card) {
    auto* player = findPlayer<XiBirdtoPlayer>(userId);
    if (!player) return;
    completeDeal();
    player->openCard(card);
    // The server chooses for a user whose time is up.
    if (player->isOwn() && player->cardChosen) scene<XiBirdto>().hideNotice();
    playEffect(kOpenCardSound);
}

void XiBirdtoBoard::onCardsOpened(const SeatRound& round) {
    completeDeal();
    for (const auto& [userId, card] : round.cards) {
        if (auto* player = findPlayer<XiBirdtoPlayer>(userId)) player->openCard(card);
    }
    playEffect(kOpenCardSound);
    currentUserId = round.nextUserId;
    startTurn();
}

void XiBirdtoBoard::onDealRound(const SeatRound& round, bool isRest) {
    beginCardRound(round.nextUserId, ++handCardCount_, isRest);
    scene<XiBirdto>().hideNotice();
    for (const auto& [userId, card] : round.cards) {
        TablePlayer* player = findPlayer(userId);
        if (player && player->hand.size() + player->pendingCards.size() < kMostCards)
            dealer().queueCard(*player, card);
    }
    dealer().startDeal(kCardRoundDelayMs);
}

void XiBirdtoBoard::showResult(DantaInChim& data) {
    scene<XiBirdto>().hideNotice();
    FiveCardBoard::showResult(data);
}

void XiBirdtoBoard::showFinalHand(TurnPlayer& player) {
    player.showHand(CardRow::Entrance::AtOnce);
    player.showResult();
}

void XiBirdtoBoard::beforePayout() {
    for (TablePlayer* player : seated()) player->result<XiBirdtoResult>().hideKindSprite();
}

void XiBirdtoBoard::showPayout(TurnPlayer& player) {
    player.result<XiBirdtoResult>().reveal();
}

}  // namespace kovrane

#include "games/shedding/ShedPlayer.h"

#include "games/shedding/ShedBoard.h"

namespace kovrane {
namespace {

constexpr float kSecondsBeforePaying = 1;

}  // namespace

const ShedWire& ShedPlayer::wire() const {
    return static_cast<const ShedBoard&>(board()).variant().wire;
}

void ShedPlayer::parseCards() {
    DantaInChim data(cardData);
    std::optional<SeatCards> cards = readSeatCards(data, wire());
    if (!cards) return;

    resetHand();
    finishPlace = cards->place;
    hand = std::move(cards->hand);
    DantaInChim extras(std::move(cards->extras));
    parseExtras(extras);
}

void ShedPlayer::resetHand() {
    TablePlayer::resetHand();
    finishPlace = 0;
}

void ShedPlayer::showCards() {
    const bool hasResult = playState == PlayState::Result;
    if (isPlaying() || hasResult) {
        layOutHand();
    } else {
        handRow().clear();
    }
    result().hide();
    if (hasResult) {
        result<ShedResult>().showOutcome(*this);
        result().showTitle();
    }
    if (!isPlaying()) return rankBadge().hide();
    if (finishPlace > 0) showRank();
}

// A badge stays on a seat of which the server sends no final cards.
void ShedPlayer::showFinalCards() {
    if (playState != PlayState::Result || cardData.empty()) return;
    parseCards();
    layOutHand();
    showRank();
}

void ShedPlayer::clearSeat() {
    TablePlayer::clearSeat();
    handRow().clear();
    rankBadge().hide();
}

void ShedPlayer::showDealtCard(CardByte card) {
    if (pendingCards.empty()) return layOutHand();
    handRow().addCard(card);
}

void ShedPlayer::layOutHand() {
    hand = sortedDescending(std::move(hand));
    handRow().setCards(hand);
}

void ShedPlayer::discard(const CardBytes& cards) {
    if (cards.empty()) return;
    scene<ShedScene>().flyPlayedCards(*this, cards);
    removeCards(hand, cards);
    layOutHand();
}

void ShedPlayer::takePlace(int newPlace) {
    finishPlace = newPlace;
    if (finishPlace > 0) showRank();
}

void ShedPlayer::showRank() {
    if (!board().isPlaying() || !isPlaying()) return rankBadge().hide();
    rankBadge().show(finishPlace);
}

void ShedPlayer::showResult(int winnerId) {
    panel().updateMoney(money);
    result<ShedResult>().showOutcome(*this);
    result().showTitle();
    payWinner(winnerId, kSecondsBeforePaying);
}

void ShedPlayer::sendPass() {
    sendAction(passRequest(wire()));
}

}  // namespace kovrane

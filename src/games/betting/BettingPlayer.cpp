#include "games/betting/BettingPlayer.h"

#include <algorithm>

#include "core/CardImages.h"

namespace kovrane {

void BettingPlayer::parseCards() {
    resetHand();
    DantaInChim data(cardData);
    HandRecord record = readRecord(data);
    if (data.ranShort()) return;
    money = record.money;
    apply(std::move(record));
}

void BettingPlayer::showFinalCards() {
    if (playState == PlayState::Result && !cardData.empty()) parseCards();
}

void BettingPlayer::resetHand() {
    TablePlayer::resetHand();
    apply({});
}

void BettingPlayer::apply(HandRecord record) {
    showsHand = record.showsHand;
    points = record.points;
    handStatus = record.handStatus;
    handBet = record.handBet;
    hand = std::move(record.hand);
    winningCards = std::move(record.winningCards);
}

void BettingPlayer::showCards() {
    result().hide();
    if (isPlaying() || playState == PlayState::Result) {
        showHand(CardRow::Entrance::AtOnce);
        refreshBet();
        if (!isPlaying()) showResult();
    } else {
        cardView().clear();
        betView().clearChips();
    }
}

void BettingPlayer::clearSeat() {
    TablePlayer::clearSeat();
    cardView().clear();
    betView().clearChips();
}

Vec2 BettingPlayer::dealTargetPosition(int index) const {
    const auto pending = index - std::ssize(hand);
    const CardByte card = pending < std::ssize(pendingCards) ? pendingCards[pending] : kFaceDownCard;
    return cardView().cardPosition(card, index);
}

void BettingPlayer::showHand(CardRow::Entrance entrance) {
    cardView().showCards(hand, entrance);
}

void BettingPlayer::showBet(int amount) {
    flyChips(std::max(amount, 0), getSeatPosition(), betView().chipPoint(),
             {this, &BettingPlayer::refreshBet});
}

void BettingPlayer::collectBet() {
    flyChips(std::max(handBet, 0), betView().chipPoint(), potView().chipPoint(),
             {this, &BettingPlayer::refreshPot});
    betView().clearChips();
}

}  // namespace kovrane

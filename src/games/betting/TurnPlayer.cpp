#include "games/betting/TurnPlayer.h"

#include <algorithm>

#include "core/CardImages.h"

namespace kovrane {

void TurnPlayer::parseCards() {
    BettingPlayer::parseCards();
    if (endsUnseen() || (!showsHand && !isOwn())) turnHandDown();
}

void TurnPlayer::showCards() {
    BettingPlayer::showCards();
    if (playState == PlayState::Result) betView().clearChips();
}

void TurnPlayer::showHand(CardRow::Entrance entrance) {
    if (endsUnseen()) concealAtEnd();
    BettingPlayer::showHand(entrance);
    if (!showsHand) cardView().dimCards();
}

void TurnPlayer::fold() {
    showsHand = false;
    showHand(CardRow::Entrance::AtOnce);
}

void TurnPlayer::takePot() {
    flyChips(std::max(moneyChange, 0), potView().chipPoint(), getSeatPosition(),
             {this, &TurnPlayer::refreshMoney});
}

void TurnPlayer::turnHandDown() {
    std::ranges::fill(hand, kFaceDownCard);
}

bool TurnPlayer::endsUnseen() const {
    return !isOwn() && board().state == BoardState::Result && board().endKind == kEndByFolding;
}

}  // namespace kovrane

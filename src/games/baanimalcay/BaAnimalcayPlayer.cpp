#include "games/baanimalcay/BaAnimalcayPlayer.h"

#include "core/ChipImages.h"
#include "engine/Sprite.h"
#include "games/betting/BettingRules.h"

namespace kovrane {

// At the end of a hand the bet stays as it lies, for the settlement to carry off.
void BaAnimalcayPlayer::showCards() {
    if (playState != PlayState::Result) return BettingPlayer::showCards();
    showHand(CardRow::Entrance::AtOnce);
    showResult();
}

void BaAnimalcayPlayer::showResult() {
    result<BaAnimalcayResult>().showResult(outcome());
}

void BaAnimalcayPlayer::showSettlement() {
    refreshMoney();
    if (findBanker() && !verdictOf(resultPlace)) return result().hide();
    result<BaAnimalcayResult>().showSettlement(outcome(), {this, &BaAnimalcayPlayer::payUp});
}

BaAnimalcayPlayer* BaAnimalcayPlayer::findBanker() const {
    return static_cast<BaAnimalcayPlayer*>(board().getPlayerById(board().currentUserId));
}

void BaAnimalcayPlayer::payUp() {
    BaAnimalcayPlayer* banker = findBanker();
    if (!banker || banker == this) return;
    if (verdictOf(resultPlace) == Verdict::Win) return banker->payOut(*this);
    flyChips(betView().collectChips(banker->getSeatPosition()), {this, &BaAnimalcayPlayer::onChipsMoved});
}

// The winner's bet goes home, together with chips for the whole of the banker's change.
void BaAnimalcayPlayer::payOut(const BaAnimalcayPlayer& winner) {
    const Vec2 destination = winner.getSeatPosition();
    std::vector<TripPosition> chips = winner.betView().collectChips(destination);
    for (engine::Sprite* chip : createNumberSprites(clampMoney(std::abs(std::int64_t{moneyChange})))) {
        chips.push_back({chip, getSeatPosition(), destination});
    }
    flyChips(std::move(chips), {this, &BaAnimalcayPlayer::onChipsMoved});
}

}  // namespace kovrane

#pragma once

#include "games/betting/BettingBar.h"

namespace kovrane {

using BaAnimalcaySlider = BetSlider;

// The two moves of BaAnimalcay, which share one place: the bet before the deal, and showing the cards after
// it.
class BaAnimalcayControl : public BettingBar {
public:
    explicit BaAnimalcayControl(OBoard& board);

    void setBetEnabled(bool enabled);
    // Only for a user who plays in this hand.
    void showShowButton();
    // Bets what the slider holds.
    void onBetClicked();

private:
    void onShowClicked();

    RefPtr<engine::Node> betButton_;
    RefPtr<engine::Node> showButton_;
};

}  // namespace kovrane

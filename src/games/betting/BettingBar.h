#pragma once

#include "games/betting/BetSlider.h"
#include "games/table/ReadyBar.h"

namespace kovrane {

inline constexpr ReadyBarLayout kBettingReadyBar{.readyButton = {274, 36}};

// A control bar with a bet slider.
class BettingBar : public ReadyBar {
protected:
    using ReadyBar::ReadyBar;

    // It starts hidden, at the range of the table's stake. Add it after the buttons, whose top edge it
    // overlaps.
    void addSlider(BetSlider* slider, Vec2 position);
    void showSlider(BetRange range);
    void hideSlider() { slider_->setVisible(false); }
    // The knob, the bubble and the touch areas go along.
    void moveSlider(Vec2 position) { slider_->setPosition(position); }
    // What the slider shows, as far as the player's money goes.
    int chosenAmount(const OPlayer& own) const;

private:
    RefPtr<BetSlider> slider_;
};

}  // namespace kovrane

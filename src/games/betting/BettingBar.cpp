#include "games/betting/BettingBar.h"

#include <algorithm>

namespace kovrane {

void BettingBar::addSlider(BetSlider* slider, Vec2 position) {
    slider_ = slider;
    slider->setPosition(position);
    slider->setRange(stakeRange(board().stake));
    addActionWidget(slider);
}

void BettingBar::showSlider(BetRange range) {
    slider_->setRange(range);
    slider_->setVisible(true);
}

int BettingBar::chosenAmount(const OPlayer& own) const {
    return std::min(own.money, slider_->getValue());
}

}  // namespace kovrane

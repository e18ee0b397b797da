#include "scenes/HallCounter.h"

#include "core/ComposeText.h"
#include "core/OState.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Vec2 kPosition{205, 436};
constexpr TextId kPrefix{1094};
constexpr int kFontSize = 16;
constexpr Color3B kColor{255, 252, 0};
constexpr int kFramesPerColor = 11;

}  // namespace

HallCounter::HallCounter() {
    setPosition(kPosition);
    const engine::Sprite* icon = Utils::createSprite(this, PathId::BonusBadge, {}, anchor::kBottomLeft);
    label_ = Utils::createLabel(this, {}, RFonts::kBold, kColor, kFontSize, icon->getContentSize().center(),
                                anchor::kCenter);
    showNumber(OState::getInstance()->hallNumber);
    if (OState::getInstance()->isMiniGameMode()) setVisible(false);
}

void HallCounter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void HallCounter::update(float) {
    if (const int number = OState::getInstance()->hallNumber; number != number_) showNumber(number);
    if (!isVisible() || ++frames_ < kFramesPerColor) return;
    frames_ = 0;
    label_->setColor(label_->getColor() == kColor ? color::kWhite : kColor);
}

void HallCounter::showNumber(int number) {
    number_ = number;
    label_->setString(composeText(kPrefix, number, TextId::Percent));
    setVisible(number > 0);
}

}  // namespace kovrane

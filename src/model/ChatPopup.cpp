#include "model/ChatPopup.h"

#include "ui/OMultiLineLabel.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

// The bubble's tail is on the side of the anchor point, and the text keeps clear of it.
struct Look {
    PathId image;
    Rect insets;
    Vec2 textPosition;
    LineAlignment alignment;
};
constexpr Look kOpensRight{PathId{9}, {19, 27, 51, 16}, {24, 7}, LineAlignment::Left};
constexpr Look kOpensLeft{PathId{10}, {8, 27, 51, 16}, {6, 7}, LineAlignment::Right};

constexpr Size kPadding{30, 15};
constexpr int kFontSize = 16;
constexpr float kShownSeconds = 2;

const Look& lookOf(ChatPopup::Opens side) {
    return side == ChatPopup::Opens::Right ? kOpensRight : kOpensLeft;
}

}  // namespace

ChatPopup::ChatPopup(Opens side, Vec2 anchorPoint, Size textBox) : side_(side), anchorPoint_(anchorPoint) {
    label_ = make<OMultiLineLabel>(OMultiLineLabel::Style{.font = {RFonts::kRegular, kFontSize},
                                                          .color = color::kBlack,
                                                          .maxWidth = textBox.width,
                                                          .height = textBox.height,
                                                          .alignment = lookOf(side).alignment});
    label_->setPosition(lookOf(side).textPosition);
    addChild(label_, 1);
}

void ChatPopup::showText(const std::string& text) {
    label_->setText(text);
    const Size textSize = label_->getContentSize();
    const Size size{textSize.width + kPadding.width, textSize.height + kPadding.height};

    if (background_) background_->removeFromParent();
    const Look& look = lookOf(side_);
    background_ = Utils::createSprite9(this, look.image, look.insets, size, {0, 0}, anchor::kBottomLeft);
    setContentSize(size);
    setPosition(side_ == Opens::Right ? anchorPoint_ : anchorPoint_ - Vec2{size.width, 0});
    scheduleOnce(&ChatPopup::disappear, kShownSeconds);
}

void ChatPopup::showTextUnder(const std::string& text, engine::Node& parent, float top) {
    showText(text);
    setPositionY(top - getContentSize().height);
    if (!getParent()) parent.addChild(this);
}

void ChatPopup::disappear(float) {
    removeFromParent();
}

}  // namespace kovrane

#include "ui/CountBadge.h"

#include <algorithm>

#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

// How much of the icon's width the number may take.
constexpr float kLabelShare = 0.72f;

}  // namespace

CountBadge::CountBadge(const Look& look) {
    const engine::Sprite* icon = Utils::createSprite(this, look.icon, look.iconPosition, look.iconAnchor);
    labelRoom_ = icon->getContentSize().width * kLabelShare;
    label_ = Utils::createLabel(this, "", look.font, look.color, look.fontSize, look.labelPosition,
                                look.labelAnchor);
    setVisible(false);
}

void CountBadge::setCount(int count) {
    label_->setString(std::to_string(count));
    label_->setScale(labelRoom_ / std::max(labelRoom_, label_->getContentSize().width));
    setVisible(count > 0);
}

}  // namespace kovrane

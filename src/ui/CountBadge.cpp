#include "ui/CountBadge.h"

#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {

CountBadge::CountBadge(const Look& look) {
    Utils::createSprite(this, look.icon, look.iconPosition, look.iconAnchor);
    label_ = Utils::createLabel(this, "", look.font, look.color, look.fontSize, look.labelPosition,
                                look.labelAnchor);
    setVisible(false);
}

void CountBadge::setCount(int count) {
    label_->setString(std::to_string(count));
    setVisible(count > 0);
}

}  // namespace kovrane

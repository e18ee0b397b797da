#include "popups/common/PlateRow.h"

#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kFaded = 100;

}  // namespace

PlateRow::PlateRow(const Look& look) : look_(look) {
    setContentSize(look.size);
    plate_ = Utils::createSpriteWithZOrder(this, look.plain, {}, anchor::kBottomLeft, -1);
}

void PlateRow::releasePressed(bool inside) {
    const bool wasHighlighted = isHighlighted();
    SelectableRow::releasePressed(inside);
    if (isHighlighted() && !wasHighlighted) plate_->setOpacity(kFaded);
}

void PlateRow::updateLook() {
    plate_->setTexture(ImageFile(isPressed() ? look_.lit : look_.plain).load());
    plate_->setOpacity(kOpaque);
}

}  // namespace kovrane

#include "ui/ColorLayers.h"

#include "ui/Placement.h"

namespace kovrane {

bool PanelColor::onTouchBegan(const engine::Touch& touch) {
    return isShownAt(*this, touch.getLocation()) && covers(*this, convertTouchToNodeSpace(touch));
}

}  // namespace kovrane

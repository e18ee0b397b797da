#pragma once

#include "core/Types.h"
#include "engine/LayerColor.h"

namespace kovrane {

// A coloured layer that keeps every touch from whatever lies below it, even outside its rectangle.
class OLayerColor : public engine::LayerColor {
public:
    explicit OLayerColor(Color4B color, Size size = kDesignSize) : LayerColor(color, size) {
        listenForTouches(Touches::Swallow);
    }
};

// A coloured panel that keeps only the touches on itself from whatever lies below it.
class PanelColor : public OLayerColor {
public:
    using OLayerColor::OLayerColor;
    static PanelColor* create(Color4B color, Size size) { return make<PanelColor>(color, size); }

    bool onTouchBegan(const engine::Touch& touch) override;
};

}  // namespace kovrane

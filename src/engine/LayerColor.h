#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with its colour and opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color4B color = {}, Size size = kDesignSize);
    static LayerColor* create(Color4B color, Size size = kDesignSize) {
        return make<LayerColor>(color, size);
    }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine

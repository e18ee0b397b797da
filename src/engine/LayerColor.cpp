#include "engine/LayerColor.h"

#include "engine/Canvas.h"

namespace engine {

LayerColor::LayerColor(Color4B color, Size size) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(size);
}

void LayerColor::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    canvas.draw(SolidPaint{}, {{}, getContentSize()}, nodeToWorld, getColor(), getOpacity());
}

}  // namespace engine

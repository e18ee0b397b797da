#include "engine/detail/InPlace.h"

#include <utility>

namespace engine::detail {

Rasterised SweepInPlace::step(const Recipe& recipe, const Recipe& full) {
    Sweep shape = std::get<ImagePaint>(recipe.paint).sweep;
    const float fraction = std::exchange(shape.fraction, 1.0f);
    if (running_ && running_->full == full && running_->shape == shape) {
        stepTo(fraction);
        return {&running_->step, true, running_->ink};
    }
    Bitmap bitmap = rasterise(full);
    SweepGeometry geometry = measureSweep(bitmap.width, bitmap.height, shape, full.upright);
    Bitmap straight = bitmap;
    unpremultiply(straight);
    const float margin = sweepMargin(bitmap, geometry);
    Bitmap step = sweptUnpremultiplied(bitmap, straight, fraction, geometry);
    const PixelRect ink = inkOf(bitmap);
    running_ = Running{
        full,     shape, std::move(bitmap), std::move(straight), std::move(geometry), margin, std::move(step),
        fraction, ink};
    return {&running_->step, false, running_->ink};
}

bool SweepInPlace::shows(const Recipe& recipe, const PixelRect& ink) const {
    if (!running_ || ink != running_->ink) return false;
    const auto* image = std::get_if<ImagePaint>(&recipe.paint);
    if (!image || image->sweep.fraction != running_->stepFraction) return false;
    Sweep sweep = image->sweep;
    sweep.fraction = 1;
    return sweep == running_->shape && unswept(recipe) == running_->full;
}

PixelRect SweepInPlace::stepTo(float fraction) {
    Running& running = *running_;
    const PixelRect changed = resweep(running.step, running.bitmap, running.straight, running.stepFraction,
                                      fraction, running.margin, running.geometry);
    running.stepFraction = fraction;
    return intersection(changed, running.ink);
}

Rasterised TurnInPlace::angle(const Recipe& recipe, Bitmap& made) {
    Recipe upright = uprightOf(recipe);
    if (!upright_ || upright_->recipe != upright) {
        Bitmap bitmap = rasteriseUpright(upright);
        const PixelRect ink = inkOf(bitmap);
        upright_ = Upright{std::move(upright), std::move(bitmap), ink};
    }
    const bool fleeting = upright_->angles++ > 0;
    made = rasterise(recipe, upright_->bitmap, upright_->ink);
    unpremultiply(made);
    return {&made, fleeting};
}

}  // namespace engine::detail

#pragma once

#include <optional>

#include "engine/detail/Raster.h"

namespace engine::detail {

// Pictures that pass through many steps, each a little unlike the one before, are brought up to each step in
// place instead of being made anew: a sweep, cut from its full picture as its edge moves, and a turn, made at
// each angle from its upright picture.
//
// One of each is kept at a time: the last sweep that ran and the upright picture of the last one that
// turned. Two that run at once take turns with it, and each step of theirs is made whole, which is slower
// but no less exact. A sweep's step is one bitmap brought up from step to step, so it only ever holds the
// step made last, and the picture of that step is brought up with it only while one command alone shows it.

// A picture's pixels, unpremultiplied as a texture wants them.
struct Rasterised {
    // The caller's, or the sweep's own step, which is not copied.
    const Bitmap* bitmap;
    // Brought up from the one before it, as the steps of a sweep and the angles of a turn are.
    bool fleeting = false;
    // The part that the texture must hold, when it is not only the part that is not clear.
    std::optional<PixelRect> ink;
};

class SweepInPlace {
public:
    // The step of a swept recipe, of which `full` is the whole picture: brought up from the step made last
    // where that is a step of the same sweep, and made anew otherwise.
    Rasterised step(const Recipe& recipe, const Recipe& full);
    // Whether a picture of this recipe, holding this ink, shows the step made last.
    bool shows(const Recipe& recipe, const PixelRect& ink) const;
    // Brings the step made last up to this fraction of the sweep, and answers the smallest rectangle of its
    // ink that holds every pixel that changed.
    PixelRect stepTo(float fraction);
    const Bitmap& lastStep() const { return running_->step; }
    // The part of the full picture that is not clear. Every step's picture holds all of it, so that the
    // picture of one step can be brought up to the next.
    const PixelRect& ink() const { return running_->ink; }
    void forget() { running_.reset(); }

private:
    struct Running {
        Recipe full;
        Sweep shape;
        Bitmap bitmap;
        // The same, unpremultiplied.
        Bitmap straight;
        SweepGeometry geometry;
        float margin;
        // The step made last, from which the next one differs only where the edge has passed.
        Bitmap step;
        float stepFraction;
        PixelRect ink;
    };
    std::optional<Running> running_;
};

class TurnInPlace {
public:
    // A turned recipe's picture, made into `made` from the upright picture that the last one to turn
    // shares with it, or from its own.
    Rasterised angle(const Recipe& recipe, Bitmap& made);
    void forget() { upright_.reset(); }

private:
    struct Upright {
        Recipe recipe;
        Bitmap bitmap;
        PixelRect ink;
        // How many angles have been made from it.
        int angles = 0;
    };
    std::optional<Upright> upright_;
};

}  // namespace engine::detail

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/detail/Raster.h"

// Where a frame differs from the one before: the frame's list of commands, matched in order with the next
// canvas, and the rectangles that changed.
namespace engine::detail {

struct Picture;

// For each element of the new list, the index of the element of the old list that it keeps, or -1 for one
// that is new. Kept pairs are in the same order in both lists, and as many as possible. Nothing when the
// lists differ in more than `mostEdits` additions and removals, which is when drawing everything is cheaper.
std::optional<std::vector<int>> matchInOrder(int oldCount, int newCount,
                                             const std::function<bool(int, int)>& isKept, int mostEdits);

// A few rectangles that cover all of these, in place of many small or overlapping ones: two become one where
// that adds less than `rectCost` pixels, and never more than `mostRects` remain.
std::vector<PixelRect> merged(const std::vector<PixelRect>& rects, int rectCost, std::size_t mostRects);

// A command of the frame, with what decides its pixels.
struct Drawn {
    DrawCommand command;
    std::optional<Placement> placement;
    PixelRect clip;
    // The pixels that it may change; empty for one that draws nothing.
    PixelRect bounds;
    Picture* picture = nullptr;
    // Says which commands are still the same as in a former frame.
    std::uint64_t serial = 0;

    bool looksLike(const Drawn& other) const;
    // Whether it is the same swept picture at another step of its sweep.
    bool stepsTo(const Drawn& other) const;
    // Where the picture's texture goes.
    PixelRect inkTarget() const;
    // Whether it leaves nothing beneath it to be seen in the area.
    bool hides(const PixelRect& area) const;
};

bool isFill(const Recipe& recipe);

// What the list asks of whoever keeps its pictures.
class DrawnPictures {
public:
    // Gives a command that is new to the frame its picture.
    virtual void keep(Drawn& drawn) = 0;
    virtual void letGo(Drawn& drawn) = 0;
    // Brings the picture of a command up to what `next` shows in place, and answers the pixels of the window
    // that changed; nothing when its picture cannot be brought up, and must be made anew.
    virtual std::optional<PixelRect> bringUp(Drawn& drawn, Drawn& next) = 0;

protected:
    ~DrawnPictures() = default;
};

// The commands that the frame shows, back to front, and where a canvas differs from them.
class FrameList {
public:
    // A list whose pictures are made in their tint, for a renderer that blends a tinted copy slowly.
    FrameList(DrawnPictures& pictures, bool tintsPictures)
        : pictures_(pictures), tintsPictures_(tintsPictures) {}

    // Brings the list up to the canvas, and answers the rectangles of the window that differ between the
    // two: all of it when `whole`, or when the changes cover most of it anyway.
    std::vector<PixelRect> update(const Canvas& canvas, Size window, bool whole);
    const std::vector<Drawn>& drawn() const { return drawn_; }
    // Whether the command of this serial is the same as in the frame before.
    bool isStill(std::uint64_t serial) const { return serial <= stillUpTo_; }
    void clear() { drawn_.clear(); }

private:
    Drawn describe(const DrawCommand& command, Size window) const;

    DrawnPictures& pictures_;
    bool tintsPictures_;
    std::vector<Drawn> drawn_;
    std::uint64_t serial_ = 0;
    // The commands up to this serial were in the last frame too.
    std::uint64_t stillUpTo_ = 0;
};

}  // namespace engine::detail

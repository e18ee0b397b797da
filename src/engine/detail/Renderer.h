#pragma once

#include <list>
#include <span>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/detail/Raster.h"
#include "engine/detail/Sdl.h"

namespace engine::detail {

// Whether it draws with the processor into a surface.
bool isSoftware(SDL_Renderer* renderer);

// Draws canvases with an SDL renderer. Each picture is made once at the size it has in the window and from
// then on only copied, which is the one thing that every SDL back end does quickly and alike.
//
// The renderer keeps the frame that it drew last, and draws a new one over it: only where something was
// added, removed, moved or changed, and there only the commands that touch it. A software renderer keeps the
// frame in its surface. Any other one keeps it in a texture and copies that to the window, because its back
// buffer holds nothing certain after a present.
class Renderer {
public:
    // Throws std::runtime_error with SDL's reason if `renderer` is null.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Size getSize() const;
    // Brings the frame up to the canvas, everything anew when `whole`, and shows it. Answers the rectangles
    // that it drew, which are all that a window over the surface needs to be shown; none if nothing changed.
    std::span<const SDL_Rect> present(const Canvas& canvas, bool whole);
    // Draws the canvas whole and reads the pixels back.
    Image* capture(const Canvas& canvas);
    // What the frame holds now.
    Image* readFrame();
    // For when the graphics device has lost the textures.
    void forgetPictures();

private:
    struct Picture {
        Recipe recipe;
        SdlPtr<SDL_Texture> texture;
        bool opaque;
        // The part of the picture that is not clear, which is all that the texture holds.
        PixelRect ink;
        std::size_t bytes;
        // The commands of the frame that show it. Such a picture is not let go.
        int shownBy = 0;
        // One of many that a picture passes through, such as the angles of a spinning one, which will not
        // come again and is let go as soon as nothing shows it.
        bool fleeting = false;
        // Its place in whichever list holds it.
        std::list<Picture>::iterator self;
    };
    using Pictures = std::list<Picture>;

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
        // Whether it is the same ring at another step of its sweep.
        bool stepsTo(const Drawn& other) const;
        // Where the picture's texture goes.
        PixelRect inkTarget() const;
        // Whether it leaves nothing beneath it to be seen in the area.
        bool hides(const PixelRect& area) const;
    };

    Drawn describe(const DrawCommand& command, Size window);
    // The rectangles that differ between the frame and the canvas, with the frame's list brought up to it.
    std::vector<PixelRect> update(const Canvas& canvas, bool whole);
    void keep(Drawn& drawn);
    void letGo(Drawn& drawn);
    // Brings the ring's picture up to its next step in place, and answers the pixels of the window that
    // changed; nothing when its picture cannot be brought up, and must be made anew.
    std::optional<PixelRect> stepRing(Drawn& drawn, Drawn& next);
    void forget(Picture& picture);
    // A software renderer keeps aside what lies still under something that moves, such as the bar under a
    // ticker's text, and draws it in one copy.
    struct Backdrop {
        PixelRect area;
        // The serials of the commands that it shows, back to front.
        std::vector<std::uint64_t> layers;
        SdlPtr<SDL_Texture> texture;
        std::uint64_t lastFrame = 0;
    };
    struct Candidate {
        PixelRect area;
        std::vector<std::uint64_t> layers;
    };
    // The commands from the back that touch an area and have not changed in this frame, and the index of
    // the first one after them that touches it.
    struct StillRun {
        std::vector<std::uint64_t> layers;
        std::size_t end = 0;
    };

    void draw(const std::vector<PixelRect>& damage);
    void drawIn(const PixelRect& area);
    void drawFrom(std::size_t first, const PixelRect& area, std::size_t end = SIZE_MAX);
    StillRun stillRun(const PixelRect& area) const;
    Backdrop* backdropFor(const PixelRect& area);
    void takeBackdrop(const PixelRect& area, const std::vector<std::uint64_t>& layers);
    void fill(const PixelRect& target, Color4B color);
    void copy(const Drawn& drawn);
    Picture& pictureFor(const Recipe& recipe);
    // A picture's pixels, unpremultiplied as a texture wants them: in `made`, or the ring's own step, which
    // is not copied.
    struct Rasterised {
        const Bitmap* bitmap;
        // Brought up from the one before it, as the steps of a ring and the angles of a spinning picture are.
        bool fleeting = false;
        // The part that the texture must hold, when it is not only the part that is not clear.
        std::optional<PixelRect> ink;
    };
    Rasterised rasteriseOnce(const Recipe& recipe, Bitmap& made);
    struct Turning;
    Turning& uprightFor(const Recipe& recipe);
    void trim();
    void targetFrame(bool frame);

    SdlPtr<SDL_Renderer> renderer_;
    bool keepsFrameInTexture_;
    // The frame of an accelerated renderer.
    SdlPtr<SDL_Texture> frame_;
    // The device would not make a frame texture of this size (one larger than it allows), so it is not asked
    // again until the size changes.
    bool frameRefused_ = false;
    Size frameSize_;
    // Back to front, as the frame shows them.
    std::vector<Drawn> drawn_;
    std::vector<SDL_Rect> presented_;
    std::uint64_t serial_ = 0;
    // The commands up to this serial were in the last frame too.
    std::uint64_t stillUpTo_ = 0;
    std::uint64_t frameCount_ = 0;
    std::vector<Backdrop> backdrops_;
    // The still runs of the last frame's areas, which are given a backdrop when they come again.
    std::vector<Candidate> candidates_, nextCandidates_;
    // The last ring that ran, at full sweep, from which each of its steps is cut.
    struct Ring {
        Recipe full;
        Sweep shape;
        Bitmap bitmap;
        // The same, unpremultiplied as a texture wants it.
        Bitmap straight;
        SweepGeometry geometry;
        float margin;
        // The step made last, from which the next one differs only where the edge has passed.
        Bitmap step;
        float stepFraction;
        // The part of the full ring that is not clear. Every step's picture holds all of it, so that the
        // picture of one step can be brought up to the next.
        PixelRect ink;

        // Whether the picture of this recipe shows the step made last.
        bool showsStep(const Recipe& recipe) const;
    };
    std::optional<Ring> ring_;
    // The upright picture of the last one that turned, which a spinning picture shares with each of its
    // angles.
    struct Turning {
        Recipe recipe;
        Bitmap bitmap;
        PixelRect ink;
        // How many angles have been made from it.
        int angles = 0;
    };
    std::optional<Turning> turning_;
    // Those that the frame shows, and the others, the most recently shown first.
    Pictures shown_, spare_;
    std::unordered_map<Recipe, Pictures::iterator, RecipeHash> index_;
    std::size_t bytes_ = 0;
    // Of the pictures that the frame shows.
    std::size_t bytesShown_ = 0;
};

}  // namespace engine::detail

#include "engine/GLView.h"
#include "engine/detail/Renderer.h"

namespace engine {
namespace {

// Draws into memory with SDL's software renderer, which it sets up only when something is first drawn.
class HeadlessView final : public GLView {
public:
    explicit HeadlessView(Size size) : size_(size) {}

    Size getFrameSize() const override { return size_; }
    void present(const Canvas& canvas, bool whole) override { renderer().present(canvas, whole); }
    Image* capture(const Canvas& canvas) override { return renderer().capture(canvas); }
    Image* readFrame() override { return renderer().readFrame(); }

private:
    detail::Renderer& renderer() {
        if (!renderer_) {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(
                0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32, detail::kOpaqueFormat));
            renderer_.emplace(SDL_CreateSoftwareRenderer(surface_.get()));
        }
        return *renderer_;
    }

    Size size_;
    detail::SdlPtr<SDL_Surface> surface_;
    std::optional<detail::Renderer> renderer_;
};

}  // namespace

GLView* GLView::createHeadless(Size frameSize) {
    return make<HeadlessView>(frameSize);
}

}  // namespace engine

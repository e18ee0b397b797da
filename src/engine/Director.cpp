#include "engine/Director.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

// Time lost in a stall is not made up, or every time-out would fire before the waiting input is read.
constexpr float kLongestFrameSeconds = 0.25f;

}  // namespace

Director* Director::getInstance() {
    static Director director;
    return &director;
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
    invalidate();
}

void Director::runWithScene(Scene* scene) {
    Node::changed();
    const RefPtr<Scene> former = std::exchange(scene_, scene);
    if (former) {
        former->onExit();
        former->cleanup();
    }
    if (scene) scene->onEnter();
}

void Director::startAnimation() {
    animating_ = true;
    invalidate();
}

void Director::update(float delta) {
    guarded(pollPlatform);
    Scheduler::getInstance()->update(std::clamp(delta, 0.0f, kLongestFrameSeconds), paused_);
    Input::getInstance()->checkFocus();
    drainAutoreleasePool();
    TextureCache::getInstance()->onFrameEnded();
}

bool Director::drawScene(bool whole) {
    if (!view_ || !animating_) return false;
    // Most frames of a still screen change nothing, and listing the scene is most of what they would cost.
    if (!invalid_ && Node::getRevision() == recorded_) return false;
    // A listing that fails is tried again in the next frame.
    const std::uint64_t revision = Node::getRevision();
    record(next_);
    recorded_ = revision;
    if (!invalid_ && next_.getCommands() == drawn_.getCommands()) return false;
    std::swap(drawn_, next_);
    view_->present(drawn_, whole || std::exchange(invalid_, false));
    return true;
}

void Director::record(Canvas& canvas) const {
    canvas.clear();
    if (scene_) scene_->visit(canvas, {});
}

void Director::reset(bool keepTextures) {
    runWithScene(nullptr);
    Input::getInstance()->reset();
    EventDispatcher::getInstance()->reset();
    Scheduler::getInstance()->reset();
    drainAutoreleasePool();
    if (!keepTextures) TextureCache::getInstance()->removeAllTextures();
    *this = Director();
}

}  // namespace engine

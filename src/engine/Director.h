#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Canvas.h"
#include "engine/GLView.h"
#include "engine/Layer.h"

namespace engine {

// Owns the view and the running scene, and takes them through each frame.
class Director {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    static Director* getInstance();

    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    // The scene enters at once, in place of any former one.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return scene_; }

    // Holds actions, and the schedules of all nodes but those that run while paused.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Nothing is drawn while the animation is stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    // Ends the application after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Moves the clock on by one frame, cut short if it follows a stall, and drains the autorelease pool.
    void update(float delta);
    // Draws the scene unless it looks as it did last time: only where it changed, or all of it when `whole`.
    // Answers whether it drew.
    bool drawScene(bool whole = false);
    // Has the next drawScene draw in any case, because the window lost its contents.
    void invalidate() { invalid_ = true; }
    // Lists what the scene shows now.
    void record(Canvas& canvas) const;
    // The length of the list that was drawn last.
    std::size_t drawnCommandCount() const { return drawn_.getCommands().size(); }

    // Lets go of the scene, the view and the textures, and starts afresh. A program that starts again at once
    // in the same place may keep the textures, which are the same files.
    void reset(bool keepTextures = false);

private:
    RefPtr<GLView> view_;
    RefPtr<Scene> scene_;
    Canvas drawn_;
    Canvas next_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool invalid_ = true;
    // The revision of the nodes when the scene was last listed.
    std::uint64_t recorded_ = UINT64_MAX;
};

}  // namespace engine

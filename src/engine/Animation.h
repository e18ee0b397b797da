#pragma once

#include <string>

#include "engine/Actions.h"
#include "engine/Texture2D.h"

namespace engine {

// A series of pictures, each shown for the same time.
class Animation : public Ref {
public:
    static Animation* create() { return make<Animation>(); }

    // The frame of a missing file keeps its time and leaves the picture before it standing.
    void addSpriteFrameWithFile(const std::string& file);
    const Vector<Texture2D>& getFrames() const { return frames_; }
    void setDelayPerUnit(float secondsPerFrame) { delay_ = secondsPerFrame; }
    void setLoops(int loops) { loops_ = loops; }
    int getLoops() const { return loops_; }
    float getDuration() const {
        return static_cast<float>(frames_.size()) * delay_ * static_cast<float>(loops_);
    }

private:
    Vector<Texture2D> frames_;
    float delay_ = 0;
    int loops_ = 1;
};

// Plays an animation on a sprite, which keeps the last picture.
class Animate : public ActionInterval {
public:
    explicit Animate(Animation& animation);
    static Animate* create(Animation* animation) { return make<Animate>(*animation); }

    void apply(Node& target, float progress) override;

private:
    RefPtr<Animation> animation_;
};

}  // namespace engine

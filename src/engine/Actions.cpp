#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Guard.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// std::lerp is exact at both ends, which is what makes a "to" action land exactly.
Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// A ball dropped from height 1: the fall, then three bounces, each a quarter as high as the one before.
float bounceOut(float progress) {
    constexpr float kWholeDrop = 2.75f;  // Measured in the time that the first fall takes.
    struct Arc {
        float end, peak, height;
    };
    constexpr Arc kArcs[]{
        {1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kWholeDrop, 2.625f, 0.015625f}};

    const float time = progress * kWholeDrop;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return 1 - arc.height + (time - arc.peak) * (time - arc.peak);
    }
    return 1;
}

}  // namespace

void ActionInterval::rewind() {
    elapsed_ = 0;
    started_ = false;
}

std::optional<float> ActionInterval::advance(Node& target, float seconds, const Activity&) {
    if (!std::exchange(started_, true)) start(target);
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance < duration_) {
        apply(target, static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    apply(target, 1);
    return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
}

void MoveTo::apply(Node& target, float progress) {
    target.setPosition(lerp(from_, to_, progress));
}

void ScaleTo::apply(Node& target, float progress) {
    const Vec2 scale = lerp(from_, to_, progress);
    target.setScaleX(scale.x);
    target.setScaleY(scale.y);
}

void RotateTo::apply(Node& target, float progress) {
    target.setRotation(std::lerp(from_, to_, progress));
}

void FadeTo::apply(Node& target, float progress) {
    target.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from_, to_, progress))));
}

void Blink::apply(Node& target, float progress) {
    const bool inSecondHalf = std::fmod(progress * static_cast<float>(blinks_), 1.0f) > 0.5f;
    target.setVisible(progress < 1 ? inSecondHalf : wasVisible_);
}

void Blink::interrupt(Node& target) {
    if (hasStarted()) target.setVisible(wasVisible_);
}

void ActionEase::apply(Node& target, float progress) {
    inner_->apply(target, progress < 1 ? ease(progress) : 1);
}

EaseOut* EaseOut::reverse() const {
    ActionInterval* back = inner().reverse();
    return back ? create(back, 1 / rate_) : nullptr;
}

float EaseOut::ease(float progress) const {
    return std::pow(progress, 1 / rate_);
}

float EaseSineOut::ease(float progress) const {
    return std::sin(progress * std::numbers::pi_v<float> / 2);
}

float EaseBounceInOut::ease(float progress) const {
    if (progress < 0.5f) return (1 - bounceOut(1 - 2 * progress)) / 2;
    return (1 + bounceOut(2 * progress - 1)) / 2;
}

std::optional<float> CallFunc::advance(Node&, float seconds, const Activity&) {
    guarded(callback_);
    return seconds;
}

void Sequence::rewind() {
    current_ = 0;
    if (!steps_.empty()) steps_.front()->rewind();
}

std::optional<float> Sequence::advance(Node& target, float seconds, const Activity& run) {
    while (current_ < steps_.size()) {
        const std::optional<float> leftOver = steps_[current_]->advance(target, seconds, run);
        if (!leftOver || !run.isActive()) return std::nullopt;
        seconds = *leftOver;
        // A step is rewound only when its turn comes, so one action may stand in the list twice.
        if (++current_ < steps_.size()) steps_[current_]->rewind();
    }
    return seconds;
}

void Sequence::interrupt(Node& target) {
    if (current_ < steps_.size()) steps_[current_]->interrupt(target);
}

std::optional<float> RepeatForever::advance(Node& target, float seconds, const Activity& run) {
    while (run.isActive()) {
        const std::optional<float> leftOver = inner_->advance(target, seconds, run);
        if (!leftOver) break;
        inner_->rewind();
        // A round that takes no time runs once a frame.
        if (*leftOver >= seconds) break;
        seconds = *leftOver;
    }
    return std::nullopt;
}

}  // namespace engine

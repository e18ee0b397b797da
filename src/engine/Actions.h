#pragma once

#include <initializer_list>
#include <optional>

#include "engine/Callback.h"
#include "engine/Node.h"

namespace engine {

class Activity;

// A change of a node over time, started with Node::runAction. An action serves one node at a time.
class Action : public Ref {
public:
    // Makes the action ready to run from its beginning.
    virtual void rewind() = 0;
    // Plays `seconds` more of it. Answers the time left over once it has finished, and nothing before.
    virtual std::optional<float> advance(Node& target, float seconds, const Activity& run) = 0;
    // Called when the action is stopped before its end.
    virtual void interrupt(Node&) {}
};

// An action of a fixed length that is a function of its progress.
class ActionInterval : public Action {
public:
    explicit ActionInterval(float duration) : duration_(duration) {}

    float getDuration() const { return duration_; }
    // Called once, before the first `apply`, when the action's turn has come.
    virtual void start(Node&) {}
    // Progress runs from 0 to 1, and the last call has exactly 1.
    virtual void apply(Node& target, float progress) = 0;
    // The action that undoes this one. Only relative actions have one; the others answer null.
    virtual ActionInterval* reverse() const { return nullptr; }

    void rewind() final;
    std::optional<float> advance(Node& target, float seconds, const Activity& run) final;

protected:
    bool hasStarted() const { return started_; }

private:
    float duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

class DelayTime final : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static DelayTime* create(float duration) { return make<DelayTime>(duration); }

    void apply(Node&, float) override {}
};

class MoveTo final : public ActionInterval {
public:
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), to_(position) {}
    static MoveTo* create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }

    void start(Node& target) override { from_ = target.getPosition(); }
    void apply(Node& target, float progress) override;

private:
    Vec2 from_;
    Vec2 to_;
};

class MoveBy final : public ActionInterval {
public:
    MoveBy(float duration, Vec2 offset) : ActionInterval(duration), offset_(offset) {}
    static MoveBy* create(float duration, Vec2 offset) { return make<MoveBy>(duration, offset); }

    void start(Node& target) override { from_ = target.getPosition(); }
    void apply(Node& target, float progress) override { target.setPosition(from_ + offset_ * progress); }
    MoveBy* reverse() const override { return create(getDuration(), -offset_); }

private:
    Vec2 from_;
    Vec2 offset_;
};

class ScaleTo final : public ActionInterval {
public:
    ScaleTo(float duration, Vec2 scale) : ActionInterval(duration), to_(scale) {}
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float x, float y) { return make<ScaleTo>(duration, Vec2{x, y}); }

    void start(Node& target) override { from_ = {target.getScaleX(), target.getScaleY()}; }
    void apply(Node& target, float progress) override;

private:
    Vec2 from_;
    Vec2 to_;
};

// Turns through the literal angle, not the shortest way: from 0 to 720 is two turns.
class RotateTo final : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), to_(degrees) {}
    static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

    void start(Node& target) override { from_ = target.getRotation(); }
    void apply(Node& target, float progress) override;

private:
    float from_ = 0;
    float to_;
};

class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
    static FadeTo* create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }

    void start(Node& target) override { from_ = target.getOpacity(); }
    void apply(Node& target, float progress) override;

private:
    float from_ = 0;
    float to_;
};

class FadeIn final : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    static FadeIn* create(float duration) { return make<FadeIn>(duration); }
};

class FadeOut final : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    static FadeOut* create(float duration) { return make<FadeOut>(duration); }
};

// Hides and shows a node, even a hidden one, and leaves it as visible as it found it.
class Blink final : public ActionInterval {
public:
    Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks) {}
    static Blink* create(float duration, int blinks) { return make<Blink>(duration, blinks); }

    void start(Node& target) override { wasVisible_ = target.isVisible(); }
    void apply(Node& target, float progress) override;
    void interrupt(Node& target) override;

private:
    int blinks_;
    bool wasVisible_ = true;
};

// Plays another action at an uneven pace.
class ActionEase : public ActionInterval {
public:
    explicit ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {}

    void start(Node& target) final { inner_->start(target); }
    void apply(Node& target, float progress) final;

protected:
    virtual float ease(float progress) const = 0;
    const ActionInterval& inner() const { return *inner_; }

private:
    RefPtr<ActionInterval> inner_;
};

class EaseOut final : public ActionEase {
public:
    EaseOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
    static EaseOut* create(ActionInterval* inner, float rate) { return make<EaseOut>(inner, rate); }

    EaseOut* reverse() const override;

private:
    float ease(float progress) const override;

    float rate_;
};

class EaseSineOut final : public ActionEase {
public:
    using ActionEase::ActionEase;
    static EaseSineOut* create(ActionInterval* inner) { return make<EaseSineOut>(inner); }

private:
    float ease(float progress) const override;
};

class EaseBounceInOut final : public ActionEase {
public:
    using ActionEase::ActionEase;
    static EaseBounceInOut* create(ActionInterval* inner) { return make<EaseBounceInOut>(inner); }

private:
    float ease(float progress) const override;
};

// Calls back and takes no time.
class CallFunc : public Action {
public:
    explicit CallFunc(Callback<> callback) : callback_(std::move(callback)) {}
    static CallFunc* create(Callback<> callback) { return make<CallFunc>(std::move(callback)); }

    void rewind() override {}
    std::optional<float> advance(Node& target, float seconds, const Activity& run) override;

private:
    Callback<> callback_;
};

// Calls back with an object, which it keeps alive until then.
class CallFuncO final : public CallFunc {
public:
    using CallFunc::CallFunc;

    template <class T>
    static CallFuncO* create(std::type_identity_t<Callback<T*>> callback, T* object) {
        return make<CallFuncO>([callback, kept = RefPtr<T>(object)] { callback(kept); });
    }
};

// Plays its actions one after another. Once stopped, even by one of its own calls, it goes no further.
class Sequence final : public Action {
public:
    explicit Sequence(Vector<Action> steps) : steps_(std::move(steps)) {}
    static Sequence* create(std::initializer_list<Action*> steps) {
        return make<Sequence>(Vector<Action>(steps.begin(), steps.end()));
    }

    void rewind() override;
    std::optional<float> advance(Node& target, float seconds, const Activity& run) override;
    void interrupt(Node& target) override;

private:
    Vector<Action> steps_;
    std::size_t current_ = 0;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(Action* inner) : inner_(inner) {}
    static RepeatForever* create(Action* inner) { return make<RepeatForever>(inner); }

    void rewind() override { inner_->rewind(); }
    std::optional<float> advance(Node& target, float seconds, const Activity& run) override;
    void interrupt(Node& target) override { inner_->interrupt(target); }

private:
    RefPtr<Action> inner_;
};

}  // namespace engine

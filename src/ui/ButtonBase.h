#pragma once

#include "core/Types.h"
#include "engine/Layer.h"
#include "ui/KeyScope.h"

namespace kovrane {

// Receives the clicked widget. A function without arguments will do as well.
using ClickCallback = Callback<engine::Node*>;

// How far a release may be from its press and still be a click.
inline constexpr float kClickDistance = 15;

// The ways in which clickable widgets differ, apart from their looks.
struct PressPolicy {
    // Where a release counts as a click.
    enum class Reach {
        NearPress,       // Inside the widget and within kClickDistance of the press.
        NeverLeftPress,  // The same, and the touch was never anywhere else.
        Inside,
        Anywhere,
    };
    enum class WhenDisabled { StillClicks, SwallowsTouch, IgnoresTouch };

    Reach reach = Reach::NearPress;
    bool playsSound = true;
    // Whether the parts that a scroll view clips away are out of reach.
    bool respectsClipping = true;
    WhenDisabled whenDisabled = WhenDisabled::StillClicks;
};

// Follows a touch from its press to a click, for everything that can be clicked. It is placed by its
// bottom-left corner and swallows the touches that begin in its rectangle. Subclasses supply the look.
class ButtonBase : public engine::Layer {
public:
    explicit ButtonBase(PressPolicy policy = {});

    void setCallback(ClickCallback callback) { callback_ = std::move(callback); }
    // A disabled widget shows no press. Whether it still clicks is a matter of its policy.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // What a click does, for a key that stands for the widget. Nothing happens while it is hidden.
    void click();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

protected:
    // Shows the look at rest, enabled or disabled.
    virtual void updateState() {}
    // Called in pairs: true at the press, false when the touch ends or strays.
    virtual void showPressed(bool /*pressed*/) {}
    // Called for a click before the callback, even when there is none.
    virtual void onTapped() {}

    // Adds a picture in the middle of the widget.
    void addCentered(engine::Node* node);

private:
    bool isInReach(Vec2 point) const;
    void setPressShown(bool shown);

    PressPolicy policy_;
    ClickCallback callback_;
    Vec2 beganPoint_;
    bool enabled_ = true;
    bool pressShown_ = false;
    bool strayed_ = false;
};

// An invisible area, usually the base of a small menu or a drop-down. A touch that begins on it calls back
// without a sound wherever it ends; buttons on it take their own touches first. Escape does the same, before
// the screen hears the key. A drop-down whose list is dragged counts only the taps that stay near their
// press.
class LayerOption : public ButtonBase {
public:
    explicit LayerOption(ClickCallback callback, Size size = {},
                         PressPolicy::Reach reach = PressPolicy::Reach::Anywhere);

private:
    KeyScope keys_{*this};
};

}  // namespace kovrane

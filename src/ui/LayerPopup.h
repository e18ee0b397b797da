#pragma once

#include "core/Types.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "ui/KeyScope.h"

namespace kovrane {

// A new popup moves leftward; going back and closing move rightward.
enum class SlideDirection { Leftward, Rightward };

// The base of all popups. While it is shown it swallows every touch and turn of the wheel that its children
// leave, also outside its own rectangle. One that lies on the root layer also keeps the keyboard from the
// screen, and takes it from an edit box there when it opens: Escape steps back when it is the current popup
// and otherwise clicks its cancel button.
class LayerPopup : public engine::Layer {
public:
    explicit LayerPopup(Size size = kDesignSize);

    // True centres it on the root layer as the current popup; false removes it.
    void show(bool show);
    // Sliding in ends by replacing the current popup, sliding out by removing this one.
    void slide(bool show, SlideDirection direction = SlideDirection::Leftward);
    void showSliding(bool show, SlideDirection direction = SlideDirection::Leftward) {
        slide(show, direction);
    }
    // Slides in while the current popup, if one is shown, slides out the same way.
    void slideOverCurrent(SlideDirection direction = SlideDirection::Leftward);
    bool isSliding() const { return slide_ != nullptr; }

    // What the back key does: asks for the previous popup, or closes when there is none. Ignored while
    // sliding.
    void tryCloseAndRequest();
    // Slides out and forgets the history and the current popup.
    void closeAndRequest();

    // The button that Return clicks.
    void setMainButton(ButtonBase* button) { keys_.setMainButton(button); }
    // The button that Escape clicks.
    void setCancelButton(ButtonBase* button) { keys_.setCancelButton(button); }

    bool onTouchBegan(const engine::Touch& touch) override;
    bool onMouseScroll(Vec2 location, Vec2 notches) override;
    void onEnter() override;
    void cleanup() override;

protected:
    // What Escape does when the popup is not the current one. Answers whether it did anything.
    virtual bool onEscape() { return keys_.cancel(); }

private:
    bool isOnRootLayer() const;

    void stopSliding();
    void onSlideInFinished();
    void onSlideOutFinished();

    RefPtr<engine::Action> slide_;
    KeyScope keys_{*this};
};

}  // namespace kovrane

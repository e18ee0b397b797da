#pragma once

#include <functional>

#include "core/Types.h"
#include "engine/EventDispatcher.h"

namespace kovrane {

class ButtonBase;

// The keyboard of a form or a popup, while it is shown: Tab and Shift+Tab move between its edit boxes in
// reading order, Return clicks its main button, and Escape its cancel button. The owner keeps it as a member.
class KeyScope {
public:
    enum class Reach {
        Own,        // Keys that it has no use for go on to what lies under it.
        Everything  // It keeps every key from what lies under it, as a popup keeps the touches.
    };

    explicit KeyScope(engine::Node& owner, Reach reach = Reach::Own);
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

    void setReach(std::function<Reach()> reach) { reach_ = std::move(reach); }
    void setMainButton(ButtonBase* button);
    void setCancelButton(ButtonBase* button);
    // Takes the place of the cancel button, and answers whether it did anything.
    void setOnEscape(std::function<bool()> onEscape) { onEscape_ = std::move(onEscape); }
    // Clicks the cancel button, if it has one that is shown.
    bool cancel();
    // For the owner's onEnter: one that keeps every key takes the keyboard from an edit box outside it, which
    // keeps its text.
    void takeFocus();

private:
    bool onKeyPressed(engine::KeyCode key);
    bool onKeyReleased(engine::KeyCode key);
    bool moveFocus(bool forward);
    bool isShown() const;

    engine::Node& owner_;
    std::function<Reach()> reach_;
    std::function<bool()> onEscape_;
    WeakPtr<ButtonBase> main_;
    WeakPtr<ButtonBase> cancel_;
};

}  // namespace kovrane

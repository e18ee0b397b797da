#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

// The keys that mean something besides the text they type.
enum class Key { Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, BackTab };

// Something that can hold the keyboard focus.
class TextInputClient {
public:
    virtual void insertText(std::string_view text) = 0;
    // Text that the input method is still composing. It replaces the previous composition.
    virtual void setComposition(std::string_view) {}
    // Answers whether the key was used up. Tab, and Return after it has ended the editing, go on to the form
    // unless they were.
    virtual bool handleKey(Key key) = 0;
    // Where it lies in the world. A press anywhere else takes the focus away.
    virtual Rect getInputArea() const = 0;
    virtual bool canKeepFocus() const = 0;
    virtual void onFocusLost() {}

protected:
    ~TextInputClient();
};

// Routes the mouse and the keyboard, from the window or from a test, to the running scene and to the holder
// of the keyboard focus. Positions are in design units.
class Input {
public:
    static Input* getInstance();

    void pressMouse(Vec2 position);
    void moveMouse(Vec2 position);
    void releaseMouse(Vec2 position);
    // The wheel turned by notches: y is positive away from the user, x to the right.
    void scrollMouse(Vec2 position, Vec2 notches);
    // Repeats while the key is held. The holder of the focus has the first say; Tab and Return then go to the
    // scene's keyboard listeners, Return only once while it is held.
    void pressKey(Key key);
    void releaseKey(Key key);
    // Typed, pasted or committed by the input method.
    void insertText(std::string_view text);
    void setComposition(std::string_view text);

    // Tells the former holder. Null leaves the focus with nobody.
    void setFocus(TextInputClient* client);
    // Takes the focus from this client, if it has it, without telling it.
    void dropFocus(const TextInputClient* client);
    TextInputClient* getFocus() const { return focus_; }
    // Takes the focus from a holder that was hidden.
    void checkFocus();
    // Changes whenever the focus moves.
    unsigned getFocusSerial() const { return focusSerial_; }

    void reset() { *this = Input(); }

private:
    TextInputClient* focus_ = nullptr;
    unsigned focusSerial_ = 0;
    bool focusClaimed_ = false;
    bool mouseDown_ = false;
    bool escapeDown_ = false;
    bool escapeUsed_ = false;
    bool returnDown_ = false;
};

}  // namespace engine

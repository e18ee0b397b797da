#include "engine/Input.h"

#include <optional>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Guard.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Pasted text may hold anything, but a field holds one line of valid text.
std::string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return utf8::encode(characters);
}

}  // namespace

TextInputClient::~TextInputClient() {
    Input::getInstance()->dropFocus(this);
}

Input* Input::getInstance() {
    static Input input;
    return &input;
}

void Input::pressMouse(Vec2 position) {
    if (focus_ && !focus_->getInputArea().containsPoint(position)) setFocus(nullptr);
    const RefPtr<Scene> scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    mouseDown_ = true;
    focusClaimed_ = false;
    EventDispatcher::getInstance()->dispatchTouchBegan(*scene, position);
    // Something lies over the holder of the focus and has taken the press.
    if (!focusClaimed_) setFocus(nullptr);
}

void Input::moveMouse(Vec2 position) {
    if (mouseDown_) EventDispatcher::getInstance()->dispatchTouchMoved(position);
}

void Input::releaseMouse(Vec2 position) {
    if (std::exchange(mouseDown_, false)) EventDispatcher::getInstance()->dispatchTouchEnded(position);
}

void Input::scrollMouse(Vec2 position, Vec2 notches) {
    if (const RefPtr<Scene> scene = Director::getInstance()->getRunningScene()) {
        EventDispatcher::getInstance()->dispatchMouseScroll(*scene, position, notches);
    }
}

void Input::pressKey(Key key) {
    if (key == Key::Escape && std::exchange(escapeDown_, true)) return;
    // A held Return would otherwise press one button after another as each closes.
    const bool repeated = key == Key::Return && std::exchange(returnDown_, true);
    const bool used = focus_ && focus_->handleKey(key);
    if (key == Key::Escape) escapeUsed_ = used;
    if (used) return;
    std::optional<KeyCode> code;
    if (key == Key::Tab) code = KeyCode::Tab;
    if (key == Key::BackTab) code = KeyCode::BackTab;
    if (key == Key::Return && !repeated) code = KeyCode::Enter;
    const RefPtr<Scene> scene = Director::getInstance()->getRunningScene();
    if (code && scene) EventDispatcher::getInstance()->dispatchKeyPressed(*scene, *code);
}

void Input::releaseKey(Key key) {
    if (key == Key::Return) returnDown_ = false;
    if (key != Key::Escape || !std::exchange(escapeDown_, false) || escapeUsed_) return;
    if (const RefPtr<Scene> scene = Director::getInstance()->getRunningScene()) {
        EventDispatcher::getInstance()->dispatchKeyReleased(*scene, KeyCode::Escape);
    }
}

void Input::insertText(std::string_view text) {
    if (focus_) focus_->insertText(printable(text));
}

void Input::setComposition(std::string_view text) {
    if (focus_) focus_->setComposition(printable(text));
}

void Input::setFocus(TextInputClient* client) {
    focusClaimed_ = client != nullptr;
    if (client == focus_) return;
    ++focusSerial_;
    if (TextInputClient* former = std::exchange(focus_, client)) guarded([former] { former->onFocusLost(); });
}

void Input::dropFocus(const TextInputClient* client) {
    if (focus_ != client) return;
    focus_ = nullptr;
    ++focusSerial_;
}

void Input::checkFocus() {
    if (focus_ && !focus_->canKeepFocus()) setFocus(nullptr);
}

}  // namespace engine

#include "engine/TextFieldTTF.h"

#include "engine/Utf8.h"

namespace engine {

TextFieldTTF::TextFieldTTF(std::string placeholder, Size dimensions, TextHAlignment alignment,
                           const std::string& fontFile, float fontSize)
    : Label("", fontFile, fontSize, dimensions, alignment, TextVAlignment::Center),
      placeholder_(std::move(placeholder)) {
    refresh();
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(std::string placeholder, Size dimensions,
                                                     TextHAlignment alignment, const std::string& fontFile,
                                                     float fontSize) {
    return make<TextFieldTTF>(std::move(placeholder), dimensions, alignment, fontFile, fontSize);
}

bool TextFieldTTF::attachWithIME() {
    Input& input = *Input::getInstance();
    if (!canKeepFocus() || (input.getFocus() && input.getFocus() != this)) return false;
    input.setFocus(this);
    return true;
}

void TextFieldTTF::detachWithIME() {
    Input::getInstance()->dropFocus(this);
}

void TextFieldTTF::setColorSpaceHolder(Color3B color) {
    placeholderColor_ = color;
    refresh();
}

void TextFieldTTF::onExit() {
    detachWithIME();
    Label::onExit();
}

void TextFieldTTF::insertText(std::string_view text) {
    typed_ += text;
    refresh();
}

bool TextFieldTTF::handleKey(Key key) {
    if (key == Key::Return) detachWithIME();
    if (key == Key::Backspace) typed_.resize(utf8::previous(typed_, typed_.size()));
    refresh();
    return key == Key::Return || key == Key::Backspace;
}

Rect TextFieldTTF::getInputArea() const {
    return getNodeToWorldTransform().apply(Rect{{}, getContentSize()});
}

bool TextFieldTTF::canKeepFocus() const {
    return isRunning() && getParentVisible();
}

void TextFieldTTF::refresh() {
    setString(typed_.empty() ? placeholder_ : typed_);
    setColor(typed_.empty() ? placeholderColor_ : color::kWhite);
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Label.h"

namespace engine {

// A label that shows what is typed while it is attached to the keyboard, and a placeholder while that is
// empty.
class TextFieldTTF : public Label, private TextInputClient {
public:
    TextFieldTTF(std::string placeholder, Size dimensions, TextHAlignment alignment,
                 const std::string& fontFile, float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(std::string placeholder, Size dimensions,
                                                  TextHAlignment alignment, const std::string& fontFile,
                                                  float fontSize);

    // Fails while the field is hidden or the user is typing somewhere else.
    bool attachWithIME();
    void detachWithIME();
    const std::string& getText() const { return typed_; }
    void setColorSpaceHolder(Color3B color);

    void onExit() override;

private:
    void insertText(std::string_view text) override;
    bool handleKey(Key key) override;
    Rect getInputArea() const override;
    bool canKeepFocus() const override;
    void refresh();

    std::string typed_;
    std::string placeholder_;
    Color3B placeholderColor_ = color::kGray;
};

}  // namespace engine

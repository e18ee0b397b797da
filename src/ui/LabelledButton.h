#pragma once

#include <string>
#include <string_view>

#include "core/RFonts.h"
#include "engine/Label.h"
#include "ui/ButtonBase.h"

namespace kovrane {

// The text on a button and its style.
struct Caption {
    std::string text;
    Color3B color = color::kWhite;
    // One of the shipped font files, which live as long as the program.
    std::string_view font = RFonts::kRegular;
    int size = RFonts::kSize;
};

// A button that may carry a label. The first text that is not empty makes the label, in the style given by
// then. Later calls change only its text, and an empty text changes nothing.
class LabelledButton : public ButtonBase {
public:
    explicit LabelledButton(PressPolicy policy = {}, int fontSize = RFonts::kSize);

    void setLabel(Caption caption);
    void setLabelText(std::string text);
    void setLabelColor(Color3B color);
    // Null until there is a text.
    engine::Label* getLabel() const { return label_; }

protected:
    static constexpr int kLargeFontSize = 32;

    // Adjusts the new label, which starts in the middle of the button.
    virtual void styleLabel(engine::Label& /*label*/) {}

private:
    Caption caption_;
    RefPtr<engine::Label> label_;
};

}  // namespace kovrane

#pragma once

#include "ui/LineLayout.h"

namespace kovrane {

enum class LineAlignment { Center = 1, Left = 4, Right = 8 };

// Wrapped text, with pictures for its emoticons if it is asked for them. After `setText` its content size is
// that of what it shows. The other setters take effect at the next `setText`.
class OMultiLineLabel : public engine::Node {
public:
    struct Style {
        UIFont font;
        Color3B color = color::kWhite;
        float maxWidth = 0;
        // Without emoticons only: the height of the text's box, or 0 for as high as needed.
        float height = 0;
        // With emoticons only.
        LineAlignment alignment = LineAlignment::Left;
        bool emoticons = true;
        // With emoticons only: stay at the greatest width even when all lines are narrower.
        bool fixedWidth = false;
    };

    explicit OMultiLineLabel(Style style) : style_(std::move(style)) {}

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }

    void setEmoticons(bool emoticons) { style_.emoticons = emoticons; }
    bool getEmoticons() const { return style_.emoticons; }
    void setFontColor(Color3B color) { style_.color = color; }
    void setMargin(float horizontal, float vertical) { margin_ = {horizontal, vertical}; }
    void setTextAlignment(LineAlignment alignment) { style_.alignment = alignment; }

private:
    void layOutPlain();
    void layOutWithEmoticons();
    float indentOf(float spareWidth) const;

    Style style_;
    std::string text_;
    Vec2 margin_{6, 2};
};

}  // namespace kovrane

#include "ui/OMultiLineLabel.h"

#include <algorithm>

#include "ui/LabelBuilders.h"

namespace kovrane {
namespace {

constexpr float kLineGap = 2;
// The blank that ends each line may hang into the margin.
constexpr float kOverhang = 6;
constexpr float kVerticalPadding = 4;
constexpr float kTextDrop = 3;
constexpr float kEmoticonRise = 15;

}  // namespace

void OMultiLineLabel::setText(const std::string& text) {
    text_ = style_.emoticons ? normalizeLineBreaks(text) : text;
    removeAllChildren();
    if (style_.emoticons) return layOutWithEmoticons();
    layOutPlain();
}

void OMultiLineLabel::layOutPlain() {
    const Size box{style_.maxWidth - 2 * margin_.x, style_.height};
    const engine::Label* label =
        Utils::createLabelInBox(this, text_, style_.font.file, style_.font.size, engine::TextHAlignment::Left,
                                {margin_.x, 0}, anchor::kBottomLeft, box, style_.color);
    setContentSize({style_.maxWidth, label->getContentSize().height});
}

void OMultiLineLabel::layOutWithEmoticons() {
    const std::vector<OLineRecord> lines =
        breakLines(text_, style_.maxWidth - 2 * margin_.x + kOverhang, style_.font);
    float width = style_.fixedWidth ? style_.maxWidth : 0;
    for (const OLineRecord& line : lines) width = std::max(width, line.width);
    const float pitch = style_.font.getLineHeight() + kLineGap;
    const float height = lines.size() * pitch + 2 * margin_.y + kVerticalPadding;
    setContentSize({width, height});

    float top = height - margin_.y - kTextDrop;
    for (const OLineRecord& line : lines) {
        drawLine(*this, line.text, style_.font, style_.color, {indentOf(width - line.width), top},
                 kEmoticonRise);
        top -= pitch;
    }
}

float OMultiLineLabel::indentOf(float spareWidth) const {
    if (style_.alignment == LineAlignment::Center) return spareWidth / 2;
    return style_.alignment == LineAlignment::Right ? spareWidth : 0;
}

}  // namespace kovrane

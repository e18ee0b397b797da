#include "engine/Label.h"

#include <algorithm>
#include <set>

#include "engine/Canvas.h"
#include "engine/Utf8.h"
#include "engine/detail/Font.h"

namespace engine {
namespace {

using Text = std::u32string_view;

// How many characters of the paragraph go on its first line. Blanks may hang over the edge, and a word is
// split only when it is wider than a whole line.
std::size_t firstLineLength(Text paragraph, Font& font, float size, float width) {
    if (width <= 0) return paragraph.size();
    std::size_t wordStart = 0;
    float used = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        used += font.advance(paragraph[index], size);
        if (paragraph[index] == U' ') {
            wordStart = index + 1;
        } else if (used > width && index > 0) {
            return wordStart > 0 ? wordStart : index;
        }
    }
    return paragraph.size();
}

// Calls `onLine` with each line of the text, as views into it, wrapped at `width` if that is positive.
template <class OnLine>
void breakIntoLines(Text text, Font& font, float size, float width, OnLine onLine) {
    for (std::size_t start = 0; start <= text.size();) {
        Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const Text line = paragraph.substr(0, firstLineLength(paragraph, font, size, width));
            paragraph.remove_prefix(line.size());
            // The blanks at a wrap would push aligned text aside.
            onLine(paragraph.empty() ? line : line.substr(0, line.find_last_not_of(U' ') + 1));
        } while (!paragraph.empty());
    }
}

const std::string& sharedName(std::string_view fontFile) {
    static std::set<std::string, std::less<>> names;
    const auto known = names.find(fontFile);
    return known != names.end() ? *known : *names.emplace(fontFile).first;
}

// The share of the spare room that goes before the text.
float leadingShare(TextHAlignment alignment) {
    return alignment == TextHAlignment::Left ? 0 : alignment == TextHAlignment::Center ? 0.5f : 1;
}

float leadingShare(TextVAlignment alignment) {
    return alignment == TextVAlignment::Top ? 0 : alignment == TextVAlignment::Center ? 0.5f : 1;
}

}  // namespace

Size measureText(std::string_view text, std::string_view fontFile, float fontSize, float width) {
    if (width <= 0) {
        TextMeasure measure(fontFile, fontSize);
        measure.add(text);
        return measure.size();
    }
    Font* font = Font::find(fontFile);
    if (!font || text.empty() || fontSize <= 0) return {};
    const std::u32string characters = utf8::decode(text);
    std::size_t lines = 0;
    breakIntoLines(characters, *font, fontSize, width, [&lines](Text) { ++lines; });
    return {width, lines * font->lineHeight(fontSize)};
}

TextMeasure::TextMeasure(std::string_view fontFile, float fontSize)
    : font_(fontSize > 0 ? Font::find(fontFile) : nullptr), fontSize_(fontSize) {}

void TextMeasure::add(std::string_view text) {
    if (!font_ || text.empty()) return;
    lines_ = std::max<std::size_t>(lines_, 1);
    for (std::size_t offset = 0; offset < text.size();) {
        const utf8::Character character = utf8::characterAt(text, offset);
        offset += character.length;
        if (character.value != U'\n') {
            last_ += font_->advance(character.value, fontSize_);
            continue;
        }
        widest_ = width();
        last_ = 0;
        ++lines_;
    }
}

void TextMeasure::clear() {
    last_ = widest_ = 0;
    lines_ = 0;
}

Size TextMeasure::size() const {
    if (lines_ == 0) return {};
    return {width(), lines_ * font_->lineHeight(fontSize_)};
}

Label::Label(std::string text, std::string_view fontFile, float fontSize, Size dimensions,
             TextHAlignment horizontal, TextVAlignment vertical)
    : text_(std::move(text)), dimensions_(dimensions), horizontal_(horizontal), vertical_(vertical) {
    setAnchorPoint(anchor::kCenter);
    setFont(fontFile, fontSize);
}

Label* Label::createWithTTF(std::string text, std::string_view fontFile, float fontSize, Size dimensions,
                            TextHAlignment horizontal, TextVAlignment vertical) {
    return make<Label>(std::move(text), fontFile, fontSize, dimensions, horizontal, vertical);
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFont(std::string_view fontFile, float fontSize) {
    fontFile_ = &sharedName(fontFile);
    font_ = Font::find(fontFile);
    fontSize_ = fontSize;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

float Label::getLineHeight() const {
    return font_ ? font_->lineHeight(fontSize_) : 0;
}

// The size and the lines are known at once; the runs, which only drawing reads, are made from those lines
// when the label is next drawn, so that a label changed several times before it shows is broken into runs
// once.
void Label::layOut() {
    changedHere();
    runs_.clear();
    runsDue_ = false;
    lines_.clear();
    if (text_.empty() || getLineHeight() <= 0) return setContentSize({});

    // Room for the characters of all but very long texts.
    SmallVector<char32_t, 512> characters;
    utf8::decodeInto(text_, characters);
    const Text text(characters.data(), characters.size());
    const bool wraps = dimensions_.width > 0;
    float widest = 0;
    breakIntoLines(text, *font_, fontSize_, dimensions_.width, [&](Text line) {
        lines_.push_back(
            {static_cast<std::uint32_t>(line.data() - text.data()), static_cast<std::uint32_t>(line.size())});
        if (!wraps) widest = std::max(widest, std::ceil(font_->advance(line, fontSize_)));
    });
    Size size{wraps ? dimensions_.width : widest, lines_.size() * getLineHeight()};
    if (dimensions_.height > 0) {
        size.height = dimensions_.height;
        // A line fits as long as its baseline does.
        const float room = size.height - font_->ascent(fontSize_);
        while (lines_.size() > 1 && (lines_.size() - 1) * getLineHeight() > room) lines_.pop_back();
    }
    setContentSize(size);
    runsDue_ = true;
}

void Label::makeRuns() {
    runsDue_ = false;
    std::u32string characters = utf8::decode(text_);
    const Size size = getContentSize();
    const float lineHeight = getLineHeight();
    float bottom = size.height - (size.height - lines_.size() * lineHeight) * leadingShare(vertical_);
    for (const Line shown : lines_) {
        const Text line = Text(characters).substr(shown.start, shown.length);
        bottom -= lineHeight;
        const float width = font_->advance(line, fontSize_);
        addRuns(line, {(size.width - width) * leadingShare(horizontal_), bottom},
                line.size() == characters.size() ? &characters : nullptr);
    }
}

// Each face's stretch is a run of its own, because a colour face's pictures are not tinted. What shows
// nothing belongs to no run. A run of all the text takes over its characters, which are read no more.
void Label::addRuns(Text line, Vec2 origin, std::u32string* wholeText) {
    const float lineHeight = getLineHeight();
    float left = origin.x;
    for (std::size_t start = 0; start < line.size();) {
        Font* face = font_->faceFor(line[start]);
        std::size_t end = start + 1;
        while (end < line.size() && font_->faceFor(line[end]) == face) ++end;
        const Text stretch = line.substr(start, end - start);
        const float width = font_->advance(stretch, fontSize_);
        if (face) {
            std::u32string characters = wholeText && stretch.size() == wholeText->size()
                                            ? std::move(*wholeText)
                                            : std::u32string(stretch);
            auto text = std::make_shared<const TextRun>(
                TextRun{face, fontSize_, std::move(characters), font_->ascent(fontSize_)});
            const float margin = text->margin();
            runs_.push_back(
                {std::move(text),
                 {left - margin, origin.y - margin, width + 2 * margin, lineHeight + 2 * margin}});
        }
        left += width;
        start = end;
    }
}

void Label::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (runsDue_) makeRuns();
    for (const Run& run : runs_) {
        const Color3B color = run.text->font->isColour() ? color::kWhite : getColor();
        canvas.draw(run.text, run.box, nodeToWorld, color, getOpacity());
    }
}

}  // namespace engine

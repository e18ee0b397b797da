#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/SmallVector.h"

namespace engine {

class Font;
struct TextRun;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The size that a label of this text would have, wrapped at `width` if that is positive. Draws nothing and is
// cheap enough to call for every character.
Size measureText(std::string_view text, std::string_view fontFile, float fontSize, float width = 0);

// Measures a text that does not wrap while it grows, for less than measuring each of its beginnings anew: its
// size is always what measureText gives the whole. What is added must end where a character does.
class TextMeasure {
public:
    TextMeasure(std::string_view fontFile, float fontSize);

    void add(std::string_view text);
    void clear();
    float width() const { return std::max(widest_, std::ceil(last_)); }
    Size size() const;

private:
    Font* font_;
    float fontSize_;
    // The advance of the last line, and the widest of those before it.
    float last_ = 0;
    float widest_ = 0;
    std::size_t lines_ = 0;
};

// Text in a TrueType font, white until it is given a colour and anchored at its centre. It is measured in
// design units and drawn at the window's resolution. The content size is always up to date: it counts
// trailing blanks and line feeds, and is 0×0 for an empty text.
class Label : public Node {
public:
    // A positive width wraps at words. A positive height leaves out the lines that do not fit, except the
    // first. With a missing font the label shows nothing.
    Label(std::string text, std::string_view fontFile, float fontSize, Size dimensions = {},
          TextHAlignment horizontal = TextHAlignment::Left, TextVAlignment vertical = TextVAlignment::Top);
    // Never null.
    static Label* createWithTTF(std::string text, std::string_view fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment horizontal = TextHAlignment::Left,
                                TextVAlignment vertical = TextVAlignment::Top);

    void setString(std::string text);
    const std::string& getString() const { return text_; }
    void setFont(std::string_view fontFile, float fontSize);
    const std::string& getFontFile() const { return *fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top);
    float getLineHeight() const;
    // The lines that are shown.
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    // A stretch of a line that one face draws.
    struct Run {
        std::shared_ptr<const TextRun> text;
        Rect box;
    };
    // Where a shown line lies in the decoded text, in characters.
    struct Line {
        std::uint32_t start;
        std::uint32_t length;
    };

    void layOut();
    void makeRuns();
    void addRuns(std::u32string_view line, Vec2 origin, std::u32string* wholeText);

    std::string text_;
    // Labels share the names of their fonts, which are few.
    const std::string* fontFile_;
    Font* font_;
    float fontSize_;
    Size dimensions_;
    TextHAlignment horizontal_;
    TextVAlignment vertical_;
    // Broken when the label last changed, and read again when it is drawn. Most labels have one line.
    SmallVector<Line, 2> lines_;
    std::vector<Run> runs_;
    bool runsDue_ = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "ui/UIFont.h"

// Wraps and draws text that holds emoticons, for chat bubbles and the chat window alike.
namespace kovrane {

// One wrapped line. Its emoticons are markers, and every whole word in it is followed by a blank.
struct OLineRecord {
    std::string text;
    float width = 0;
};

// Leaves "\n" as the only line break, with no blanks before it.
std::string normalizeLineBreaks(std::string_view text);

// Measures plain text as it grows by whole characters.
class RunMeasure {
public:
    virtual ~RunMeasure() = default;
    virtual void add(std::string_view characters) = 0;
    virtual void clear() = 0;
    virtual float width() const = 0;
};

// Breaks a text at blanks and line breaks into lines narrower than `limit`, none of them empty. A word that
// is too long by itself is cut after the character that reaches the limit. `runs` measures the plain text
// between emoticons. An `indent` is room that is taken at the start of the first line, which then exists
// even if it is empty.
std::vector<OLineRecord> breakLines(std::string_view text, float limit, RunMeasure& runs, float indent = 0);
std::vector<OLineRecord> breakLines(std::string_view text, float limit, const UIFont& font, float indent = 0);

// Adds labels and emoticon pictures for a marked line, whose text starts with its top-left corner at `pen`.
// The pictures' tops stand `emoticonRise` above the text's.
void drawLine(engine::Node& parent, std::string_view markedText, const UIFont& font, Color3B color, Vec2 pen,
              float emoticonRise);

}  // namespace kovrane

#include "ui/LineLayout.h"

#include <cmath>

#include "engine/Utf8.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "utils/Emoticons.h"

namespace kovrane {
namespace {

constexpr float kEmoticonSide = 40;
// Characters without a width never fill a line, and measuring an endless run of them would freeze the client.
constexpr int kMostCharactersInAWord = 200;

using Measure = std::function<float(std::string_view)>;

// Gathers words into lines.
class LineFiller {
public:
    LineFiller(float limit, const Measure& measure, float indent)
        : limit_(limit), measure_(measure), width_(indent) {}

    void addWord(std::string_view word) {
        while (const std::size_t cut = cutLength(word)) {
            endLine();
            line_ = word.substr(0, cut);
            endLine();
            word.remove_prefix(cut);
        }
        if (word.empty()) return;
        const std::string spaced = std::string(word) + ' ';
        const float width = measure_(spaced);
        if (width_ + width >= limit_) endLine();
        line_ += spaced;
        width_ = std::floor(width_ + width);
    }

    void endLine() {
        if (!line_.empty() || width_ > 0) lines_.push_back({line_, measure_(line_)});
        line_.clear();
        width_ = 0;
    }

    std::vector<OLineRecord> finish() {
        endLine();
        return std::move(lines_);
    }

private:
    // The length of the shortest beginning that reaches the limit, or 0 if the whole word stays below it.
    std::size_t cutLength(std::string_view word) const {
        int characters = 0;
        for (std::size_t length = 0; length < word.size();) {
            length = engine::utf8::next(word, length);
            if (++characters == kMostCharactersInAWord || measure_(word.substr(0, length)) >= limit_)
                return length;
        }
        return 0;
    }

    float limit_;
    const Measure& measure_;
    std::vector<OLineRecord> lines_;
    std::string line_;
    float width_;
};

}  // namespace

std::string normalizeLineBreaks(std::string_view text) {
    std::string result;
    char previous = 0;
    for (const char byte : text) {
        const bool endsPair = std::exchange(previous, byte) == '\r' && byte == '\n';
        if (endsPair) continue;
        const bool isBreak = byte == '\r' || byte == '\n';
        while (isBreak && result.ends_with(' ')) result.pop_back();
        result += isBreak ? '\n' : byte;
    }
    return result;
}

std::vector<OLineRecord> breakLines(std::string_view text, float limit, const Measure& measure,
                                    float indent) {
    // Encoding comes first, so that no cut can fall inside an emoticon's code.
    const std::string marked = Utils::encodeEmoticons(normalizeLineBreaks(text));
    LineFiller filler(limit, measure, indent);
    for (std::size_t start = 0; start < marked.size();) {
        const std::size_t end = std::min(marked.find_first_of(" \n", start), marked.size());
        filler.addWord(std::string_view(marked).substr(start, end - start));
        if (marked[end] == '\n') filler.endLine();
        start = end + 1;
    }
    return filler.finish();
}

std::vector<OLineRecord> breakLines(std::string_view text, float limit, const UIFont& font, float indent) {
    const auto measure = [&font](std::string_view marked) {
        return Utils::measureTextWithEmoticons(font, marked);
    };
    return breakLines(text, limit, measure, indent);
}

void drawLine(engine::Node& parent, std::string_view markedText, const UIFont& font, Color3B color, Vec2 pen,
              float emoticonRise) {
    Utils::forEachRun(markedText, [&](const Utils::RunInText& run) {
        if (run.emoticon) {
            const Rect cell{*run.emoticon * kEmoticonSide, 0, kEmoticonSide, kEmoticonSide};
            Utils::createSpriteFromRect(&parent, PathId::Emoticons, cell, pen + Vec2{0, emoticonRise},
                                        anchor::kTopLeft);
            pen.x += Utils::kEmoticonWidth;
        } else {
            const engine::Label* label = Utils::createLabel(&parent, std::string(run.text), font.file, color,
                                                            font.size, pen, anchor::kTopLeft);
            pen.x += label->getContentSize().width;
        }
    });
}

}  // namespace kovrane

#include "ui/LineLayout.h"

#include <cmath>
#include <utility>

#include "engine/Label.h"
#include "engine/Utf8.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "utils/Emoticons.h"

namespace kovrane {
namespace {

constexpr float kEmoticonSide = 40;
// Characters without a width never fill a line, and measuring an endless run of them would freeze the client.
constexpr int kMostCharactersInAWord = 200;

// Measures marked text as it grows by whole characters, with the width that measureTextWithEmoticons gives.
class MarkedMeasure {
public:
    explicit MarkedMeasure(RunMeasure& runs) : runs_(runs) {}

    void add(std::string_view character) {
        if (Utils::emoticonOf(character)) {
            done_ += runs_.width();
            done_ += Utils::kEmoticonWidth;
            runs_.clear();
        } else {
            runs_.add(character);
        }
    }

    void clear() {
        runs_.clear();
        done_ = 0;
    }

    float width() const { return done_ + runs_.width(); }

private:
    RunMeasure& runs_;
    // The runs before the last.
    float done_ = 0;
};

// Gathers words into lines. Each character of a word is measured once on the way, and once more with its
// line.
class LineFiller {
public:
    LineFiller(float limit, RunMeasure& runs, float indent) : limit_(limit), measure_(runs), width_(indent) {}

    void addWord(std::string_view word) {
        while (const std::size_t cut = measureUpToCut(word)) {
            endLine();
            line_ = word.substr(0, cut);
            endLine();
            word.remove_prefix(cut);
        }
        if (word.empty()) return;
        measure_.add(" ");
        const float width = measure_.width();
        if (width_ + width >= limit_) endLine();
        line_ += word;
        line_ += ' ';
        width_ = std::floor(width_ + width);
    }

    void endLine() {
        if (!line_.empty() || width_ > 0) lines_.push_back({line_, measure(line_)});
        line_.clear();
        width_ = 0;
    }

    std::vector<OLineRecord> finish() {
        endLine();
        return std::move(lines_);
    }

private:
    // Measures the word up to the shortest beginning that reaches the limit and answers its length, or
    // measures all of it and answers 0 if it stays below the limit.
    std::size_t measureUpToCut(std::string_view word) {
        measure_.clear();
        int characters = 0;
        for (std::size_t length = 0; length < word.size();) {
            const std::size_t start = std::exchange(length, engine::utf8::next(word, length));
            measure_.add(word.substr(start, length - start));
            if (++characters == kMostCharactersInAWord || measure_.width() >= limit_) return length;
        }
        return 0;
    }

    float measure(std::string_view marked) {
        measure_.clear();
        for (std::size_t end = 0; end < marked.size();) {
            const std::size_t start = std::exchange(end, engine::utf8::next(marked, end));
            measure_.add(marked.substr(start, end - start));
        }
        return measure_.width();
    }

    float limit_;
    MarkedMeasure measure_;
    std::vector<OLineRecord> lines_;
    std::string line_;
    float width_;
};

// Plain text measured in a font.
class FontMeasure final : public RunMeasure {
public:
    explicit FontMeasure(const UIFont& font) : measure_(font.file, font.size) {}

    void add(std::string_view characters) override { measure_.add(characters); }
    void clear() override { measure_.clear(); }
    float width() const override { return measure_.width(); }

private:
    engine::TextMeasure measure_;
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

std::vector<OLineRecord> breakLines(std::string_view text, float limit, RunMeasure& runs, float indent) {
    // Encoding comes first, so that no cut can fall inside an emoticon's code.
    const std::string marked = Utils::encodeEmoticons(normalizeLineBreaks(text));
    LineFiller filler(limit, runs, indent);
    for (std::size_t start = 0; start < marked.size();) {
        const std::size_t end = std::min(marked.find_first_of(" \n", start), marked.size());
        filler.addWord(std::string_view(marked).substr(start, end - start));
        if (marked[end] == '\n') filler.endLine();
        start = end + 1;
    }
    return filler.finish();
}

std::vector<OLineRecord> breakLines(std::string_view text, float limit, const UIFont& font, float indent) {
    FontMeasure runs(font);
    return breakLines(text, limit, runs, indent);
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

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

// In a marked text each emoticon is one marker: a byte from 0x80 to 0x98 outside any UTF-8 sequence.
namespace kovrane::Utils {

inline constexpr float kEmoticonWidth = 42;

constexpr char getEmoticonMarker(int index) {
    return static_cast<char>(0x80 + index);
}

// Replaces each emoticon code by the marker of its index.
std::string encodeEmoticons(std::string_view text);
// Replaces each code by the first marker and appends its index to `indices`.
std::string markEmoticons(std::string_view text, std::vector<int>& indices);

// A stretch of plain text, or one marker with the index that it carries.
struct TextRun {
    std::string text;
    std::optional<int> emoticon;

    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> splitAtEmoticons(std::string_view markedText);

// A run that lies in a marked text. An emoticon's text is its marker.
struct RunInText {
    std::string_view text;
    std::optional<int> emoticon;
};

// The run at the start of a marked text, which must not be empty.
RunInText firstRunOf(std::string_view markedText);
// The emoticon that a character of marked text stands for, if it is a marker.
std::optional<int> emoticonOf(std::string_view character);

// Calls `visit` with each RunInText of a marked text, in order.
template <class Visit>
void forEachRun(std::string_view markedText, Visit&& visit) {
    while (!markedText.empty()) {
        const RunInText run = firstRunOf(markedText);
        markedText.remove_prefix(run.text.size());
        visit(run);
    }
}

// The width of a marked text, given a way to measure a run of plain text in the font at hand.
template <class MeasureRun>
float measureTextWithEmoticons(std::string_view markedText, const MeasureRun& measureRun) {
    float width = 0;
    forEachRun(markedText,
               [&](const RunInText& run) { width += run.emoticon ? kEmoticonWidth : measureRun(run.text); });
    return width;
}

// The colour of a sender's name in the chat.
constexpr Color3B getNameColor(std::string_view /*name*/) {
    return {251, 239, 135};
}

}  // namespace kovrane::Utils

#pragma once

#include <functional>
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

// The width of a marked text, given a way to measure plain text in the font at hand.
float measureTextWithEmoticons(std::string_view markedText,
                               const std::function<float(const std::string&)>& measureRun);

// The colour of a sender's name in the chat.
constexpr Color3B getNameColor(std::string_view /*name*/) {
    return {251, 239, 135};
}

}  // namespace kovrane::Utils

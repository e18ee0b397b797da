#include "utils/Emoticons.h"

#include "core/OStyle.h"
#include "engine/Utf8.h"

namespace kovrane::Utils {
namespace {

constexpr auto& kCodes = OStyle::kEmoticonCodes;
constexpr int kCodeCount = kCodes.size();

std::optional<int> codeAtFrontOf(std::string_view text) {
    for (int index = kCodeCount - 1; index >= 0; --index) {
        if (text.starts_with(kCodes[index])) return index;
    }
    return std::nullopt;
}

std::string replaceCodes(std::string_view text, const std::function<char(int)>& markerFor) {
    std::string marked;
    while (!text.empty()) {
        const std::optional<int> index = codeAtFrontOf(text);
        marked += index ? markerFor(*index) : text.front();
        text.remove_prefix(index ? kCodes[*index].size() : 1);
    }
    return marked;
}

// No character begins with a marker's value, so the first byte of a character tells.
std::optional<int> markedIndex(char firstByte) {
    const int index =
        static_cast<unsigned char>(firstByte) - static_cast<unsigned char>(getEmoticonMarker(0));
    return index >= 0 && index < kCodeCount ? std::optional(index) : std::nullopt;
}

}  // namespace

std::string encodeEmoticons(std::string_view text) {
    return replaceCodes(text, getEmoticonMarker);
}

std::string markEmoticons(std::string_view text, std::vector<int>& indices) {
    return replaceCodes(text, [&indices](int index) {
        indices.push_back(index);
        return getEmoticonMarker(0);
    });
}

std::vector<TextRun> splitAtEmoticons(std::string_view markedText) {
    std::vector<TextRun> runs;
    while (!markedText.empty()) {
        const std::string_view character = engine::utf8::prefix(markedText, 1);
        markedText.remove_prefix(character.size());
        if (const std::optional<int> index = markedIndex(character.front())) {
            runs.push_back({.emoticon = index});
            continue;
        }
        if (runs.empty() || runs.back().emoticon) runs.emplace_back();
        runs.back().text += character;
    }
    return runs;
}

float measureTextWithEmoticons(std::string_view markedText,
                               const std::function<float(const std::string&)>& measureRun) {
    float width = 0;
    for (const TextRun& run : splitAtEmoticons(markedText)) {
        width += run.emoticon ? kEmoticonWidth : measureRun(run.text);
    }
    return width;
}

}  // namespace kovrane::Utils

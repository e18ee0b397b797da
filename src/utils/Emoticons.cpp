#include "utils/Emoticons.h"

#include <algorithm>
#include <array>

#include "core/OStyle.h"
#include "engine/Utf8.h"

namespace kovrane::Utils {
namespace {

constexpr auto& kCodes = OStyle::kEmoticonCodes;
constexpr int kCodeCount = kCodes.size();

// Whether some code begins with the byte. Text is copied as it is up to such a byte.
constexpr std::array<bool, 256> kStartsACode = [] {
    std::array<bool, 256> starts{};
    for (const std::string_view code : kCodes) starts[static_cast<unsigned char>(code.front())] = true;
    return starts;
}();

bool startsACode(char byte) {
    return kStartsACode[static_cast<unsigned char>(byte)];
}

std::optional<int> codeAtFrontOf(std::string_view text) {
    for (int index = kCodeCount - 1; index >= 0; --index) {
        if (text.starts_with(kCodes[index])) return index;
    }
    return std::nullopt;
}

template <class MarkerFor>
std::string replaceCodes(std::string_view text, const MarkerFor& markerFor) {
    std::string marked;
    marked.reserve(text.size());
    while (!text.empty()) {
        const std::size_t plain = std::ranges::find_if(text, startsACode) - text.begin();
        marked += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty()) break;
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
    forEachRun(markedText, [&runs](const RunInText& run) {
        runs.push_back(run.emoticon ? TextRun{.emoticon = run.emoticon} : TextRun{std::string(run.text)});
    });
    return runs;
}

RunInText firstRunOf(std::string_view markedText) {
    if (const std::optional<int> index = markedIndex(markedText.front()))
        return {markedText.substr(0, 1), index};
    std::size_t end = 0;
    while (end < markedText.size() && !markedIndex(markedText[end]))
        end = engine::utf8::next(markedText, end);
    return {markedText.substr(0, end), std::nullopt};
}

std::optional<int> emoticonOf(std::string_view character) {
    return character.empty() ? std::nullopt : markedIndex(character.front());
}

}  // namespace kovrane::Utils

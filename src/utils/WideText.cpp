#include "utils/WideText.h"

#include "core/OStyle.h"
#include "engine/Utf8.h"
#include "utils/Emoticons.h"

namespace kovrane::Utils {
namespace {

constexpr auto& kCodes = OStyle::kEmoticonCodes;
constexpr char16_t kFirstMarker = 0xFF80;

bool isMarker(char16_t unit) {
    return unit >= kFirstMarker && unit < kFirstMarker + kCodes.size();
}

bool beginsWithCode(std::u16string_view text, std::string_view code) {
    return toUpperWide(std::u16string(text.substr(0, code.size()))) == toUpperWide(stringToWide(code));
}

}  // namespace

std::u16string stringToWide(std::string_view text) {
    std::u16string wide;
    for (const signed char byte : text) wide += static_cast<char16_t>(byte);
    return wide;
}

std::string wideToString(std::u16string_view text) {
    return {text.begin(), text.end()};
}

std::u16string ansiToWide(std::string_view text) {
    std::u16string wide;
    for (const char32_t code : engine::utf8::decode(text)) wide += code > 0xFFFF ? u'\uFFFD' : code;
    return wide;
}

std::u16string toUpperWide(std::u16string text) {
    for (char16_t& unit : text) {
        if (unit >= u'a' && unit <= u'z') unit -= u'a' - u'A';
    }
    return text;
}

bool replaceFirstWide(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    const std::size_t at = text.find(from);
    if (from.empty() || at == std::u16string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

void replaceAllWide(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    while (replaceFirstWide(text, from, to)) continue;
}

std::u16string encodeEmoticonsWide(std::u16string_view text) {
    std::u16string marked;
    while (!text.empty()) {
        int index = std::ssize(kCodes) - 1;
        while (index >= 0 && !beginsWithCode(text, kCodes[index])) --index;
        marked += index >= 0 ? kFirstMarker + index : text.front();
        text.remove_prefix(index >= 0 ? kCodes[index].size() : 1);
    }
    return marked;
}

float measureTextWithEmoticonsWide(std::u16string_view markedText,
                                   const std::function<float(const std::string&)>& measureRun) {
    std::string marked;
    for (const char16_t unit : markedText) {
        marked += isMarker(unit) ? std::string(1, getEmoticonMarker(unit - kFirstMarker))
                                 : engine::utf8::encode(std::u32string(1, unit));
    }
    return measureTextWithEmoticons(
        marked, [&measureRun](std::string_view run) { return measureRun(std::string(run)); });
}

}  // namespace kovrane::Utils

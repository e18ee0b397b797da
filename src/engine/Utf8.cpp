#include "engine/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace engine::utf8 {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kReplacement = U'\uFFFD';

bool isScalarValue(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

// The length that a lead byte announces, or 0 for a byte that leads nothing.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return (lead >> 3) == 0x1E ? 4 : 0;
}

// The valid sequence at `offset`, with a length of 0 if none starts there. A sequence is valid if its
// continuation bytes are all there and it is the shortest encoding of a scalar value.
Character sequenceAt(std::string_view text, std::size_t offset) {
    constexpr Character kNone{kReplacement, 0};
    constexpr std::array<char32_t, kLongestSequence + 1> kLeastValue{0, 0, 0x80, 0x800, 0x10000};
    if (offset >= text.size()) return kNone;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data()) + offset;
    const std::size_t length = announcedLength(bytes[0]);
    if (length == 1) return {bytes[0], 1};
    if (length == 0 || text.size() - offset < length) return kNone;
    char32_t value = bytes[0] & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if ((bytes[index] & 0xC0) != 0x80) return kNone;
        value = (value << 6) | (bytes[index] & 0x3F);
    }
    return value >= kLeastValue[length] && isScalarValue(value) ? Character{value, length} : kNone;
}

}  // namespace

bool isValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

Character characterAt(std::string_view text, std::size_t offset) {
    const Character character = sequenceAt(text, offset);
    return character.length > 0 ? character : Character{kReplacement, 1};
}

std::size_t sequenceLength(std::string_view text, std::size_t offset) {
    return sequenceAt(text, offset).length;
}

std::size_t next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    return offset + std::max<std::size_t>(sequenceLength(text, offset), 1);
}

std::size_t previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    for (std::size_t back = 1; back <= std::min(offset, kLongestSequence); ++back) {
        if (sequenceLength(text, offset - back) >= back) return offset - back;
    }
    return offset == 0 ? 0 : offset - 1;
}

std::size_t count(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++characters;
    return characters;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) offset = next(text, offset);
    return text.substr(0, offset);
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
    return bytes >= text.size() ? text : text.substr(0, previous(text, bytes + 1));
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    decodeInto(text, characters);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        ::utf8::unchecked::append(isScalarValue(character) ? character : kReplacement,
                                  std::back_inserter(text));
    }
    return text;
}

}  // namespace engine::utf8

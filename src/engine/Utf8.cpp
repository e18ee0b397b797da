#include "engine/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace engine::utf8 {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kReplacement = U'\uFFFD';

bool isScalarValue(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

}  // namespace

bool isValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

std::size_t sequenceLength(std::string_view text, std::size_t offset) {
    const std::string_view rest = text.substr(std::min(offset, text.size()), kLongestSequence);
    for (std::size_t length = 1; length <= rest.size(); ++length) {
        if (isValid(rest.substr(0, length))) return length;
    }
    return 0;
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
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = sequenceLength(text, offset);
        characters += length > 0 ? ::utf8::unchecked::peek_next(text.data() + offset) : kReplacement;
        offset += std::max<std::size_t>(length, 1);
    }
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

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character-wise access to UTF-8 text. Text comes from the network, so any bytes are safe here: a byte that
// starts no valid sequence counts as one character. Offsets are in bytes.
namespace engine::utf8 {

bool isValid(std::string_view text);

// A character as it stands in the text. A byte that starts no valid sequence is U+FFFD, one byte long.
struct Character {
    char32_t value;
    std::size_t length;
};
// The character that starts at `offset`, which must lie inside the text.
Character characterAt(std::string_view text, std::size_t offset);
// The length in bytes of the valid sequence that starts at `offset`, or 0 if none does.
std::size_t sequenceLength(std::string_view text, std::size_t offset);
// The start of the following character, at most the size of the text.
std::size_t next(std::string_view text, std::size_t offset);
// The start of the character that holds the byte before `offset`, at least 0.
std::size_t previous(std::string_view text, std::size_t offset);
std::size_t count(std::string_view text);
// The first `characters` characters.
std::string_view prefix(std::string_view text, std::size_t characters);
// The longest beginning that has at most `bytes` bytes and splits no character.
std::string_view truncate(std::string_view text, std::size_t bytes);
// Adds the characters of `text` to `characters`, a string or a vector of char32_t; invalid bytes
// become U+FFFD.
template <class Characters>
void decodeInto(std::string_view text, Characters& characters) {
    characters.reserve(characters.size() + text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Character character = characterAt(text, offset);
        characters.push_back(character.value);
        offset += character.length;
    }
}
// Invalid bytes become U+FFFD.
std::u32string decode(std::string_view text);
// Invalid code points become U+FFFD.
std::string encode(std::u32string_view characters);

}  // namespace engine::utf8

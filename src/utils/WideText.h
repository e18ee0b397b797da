#pragma once

#include <functional>
#include <string>
#include <string_view>

// Text in 16-bit units, for platforms whose text fields hand it over that way.
namespace kovrane::Utils {

// Unit for byte and byte for unit, with no change of character set. A byte above 0x7F is sign-extended.
std::u16string stringToWide(std::string_view text);
std::string wideToString(std::u16string_view text);
// Decodes UTF-8. A character that does not fit one unit becomes U+FFFD.
std::u16string ansiToWide(std::string_view text);

// Only a to z change.
std::u16string toUpperWide(std::u16string text);
// Answers whether `from` was there.
bool replaceFirstWide(std::u16string& text, std::u16string_view from, std::u16string_view to);
// Goes on until `from` is gone, so "ab" to "a" turns "abb" into "a". `to` must not contain `from`.
void replaceAllWide(std::u16string& text, std::u16string_view from, std::u16string_view to);

// Replaces each emoticon code, typed in either case, by the unit 0xFF80 plus its index.
std::u16string encodeEmoticonsWide(std::u16string_view text);
float measureTextWithEmoticonsWide(std::u16string_view markedText,
                                   const std::function<float(const std::string&)>& measureRun);

}  // namespace kovrane::Utils

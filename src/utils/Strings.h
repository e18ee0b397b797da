#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on the bytes of a string.
namespace kovrane::Utils {

// The number at the front of the text, after any white space; 0 when there is none. One that is too large for
// an int gives the nearest int.
int stringToInt(std::string_view text);
double stringToDouble(std::string_view text);

// A delimiter at the very end starts no further piece, and an empty text has no pieces.
std::vector<std::string> splitString(std::string_view text, char delimiter);
// Splits at the first byte of the delimiter.
std::vector<std::string> splitStringByText(std::string_view text, std::string_view delimiter);

// The bytes from `from` up to but not including `to`, as far as the text has them.
std::string substring(std::string_view text, int from, int to);

// Inserted text is never searched again. An empty `from` changes nothing.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to);

// A name of more than `maxBytes` bytes is cut, between two characters, and ends in "..".
std::string shortenName(std::string_view name, std::size_t maxBytes);

// "01-02-2020" becomes "2020-02-01"; a text of fewer than three parts becomes empty.
std::string reverseDate(std::string_view date);

}  // namespace kovrane::Utils

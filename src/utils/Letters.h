#pragma once

#include <string>

// Case and accents. The accented letters come from the text table; without it only A to Z change.
namespace kovrane::Utils {

// Only A to Z change, whatever the table holds.
std::string toAsciiLower(std::string text);

// Small letters.
std::string replaceLetters(std::string text);
// Capital letters.
std::string replaceLettersReverse(std::string text);
// Without accents, in the same case.
std::string toBaseLetters(std::string text);
// Without accents and in small letters: the form in which the server searches names.
std::string toSearchKey(std::string text);

}  // namespace kovrane::Utils

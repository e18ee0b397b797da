#pragma once

#include <cstdint>
#include <string>

// Numbers as text. Separators, signs and units come from the text table, so the server decides how they look.
namespace kovrane::Utils {

std::string intToString(int value);
// The byte read as signed.
std::string charToString(std::int8_t value);
// Six significant digits.
std::string floatToString(float value);
// The digits of the integer part; "0" for anything that is not a positive finite number.
std::string doubleToDigits(double value);
std::string padTwoDigits(int value);

// "1.234.567", "-1.000"
std::string formatMoney(std::int64_t amount);
inline std::string formatNumber(int value) {
    return formatMoney(value);
}
// "+1.500", "+0"
std::string formatMoneySigned(int amount);
std::string formatMoneyWithUnit(int amount);
// Cut to three significant digits: "1,05K", "12,3M".
std::string formatMoneyShort(int amount);
// Cut to one decimal: "1,5K", "123,4M".
std::string formatMoneyCompact(int amount);

// "01:05", "100:00"
std::string formatMinutesSeconds(int seconds);

}  // namespace kovrane::Utils

#include "utils/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/RText.h"

namespace kovrane::Utils {
namespace {

struct Unit {
    int value;
    TextId suffix;
};

constexpr Unit kThousand{1'000, TextId::Thousands};
constexpr Unit kMillion{1'000'000, TextId::Millions};
constexpr Unit kBillion{1'000'000'000, TextId::Billions};

// The amount in its largest unit, with at most `decimals(whole part)` decimals and no trailing zero.
std::string abbreviate(int amount, int (*decimals)(int)) {
    if (amount < kThousand.value) return intToString(amount);
    const Unit unit = amount >= kBillion.value ? kBillion : amount >= kMillion.value ? kMillion : kThousand;
    const int whole = amount / unit.value;
    const std::string wholeDigits = intToString(whole);
    std::string fraction = intToString(amount).substr(wholeDigits.size(), decimals(whole));
    while (fraction.ends_with('0')) fraction.pop_back();
    return wholeDigits + (fraction.empty() ? "" : getText(TextId::Comma) + fraction) + getText(unit.suffix);
}

std::string toChars(double value, std::chars_format format, int precision) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format, precision).ptr};
}

}  // namespace

std::string intToString(int value) {
    return std::to_string(value);
}

std::string charToString(std::int8_t value) {
    return intToString(value);
}

std::string floatToString(float value) {
    constexpr int kSignificantDigits = 6;
    return toChars(value, std::chars_format::general, kSignificantDigits);
}

std::string doubleToDigits(double value) {
    if (!std::isfinite(value) || value <= 0) return "0";
    return toChars(std::trunc(value), std::chars_format::fixed, 0);
}

std::string padTwoDigits(int value) {
    return (value >= 0 && value <= 9 ? "0" : "") + intToString(value);
}

std::string formatMoney(std::int64_t amount) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(amount).substr(amount < 0 ? 1 : 0);
    for (auto at = std::ssize(text) - kGroupSize; at > 0; at -= kGroupSize) {
        text.insert(at, getText(TextId::Period));
    }
    return amount < 0 ? getText(TextId::Dash) + text : text;
}

std::string formatMoneySigned(int amount) {
    return (amount >= 0 ? "+" : "") + formatMoney(amount);
}

std::string formatMoneyWithUnit(int amount) {
    return formatMoney(amount) + getText(TextId::CurrencyUnit);
}

std::string formatMoneyShort(int amount) {
    return abbreviate(amount, [](int whole) { return whole < 10 ? 2 : whole < 100 ? 1 : 0; });
}

std::string formatMoneyCompact(int amount) {
    return abbreviate(amount, [](int) { return 1; });
}

std::string formatMinutesSeconds(int seconds) {
    const int shown = std::max(seconds, 0);
    return padTwoDigits(shown / 60) + getText(TextId::Colon) + padTwoDigits(shown % 60);
}

}  // namespace kovrane::Utils

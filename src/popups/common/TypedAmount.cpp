#include "popups/common/TypedAmount.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/RText.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::optional<int> amountOfDigits(std::string_view text) {
    std::string digits = "0";
    std::ranges::copy_if(text, std::back_inserter(digits), isDigit);
    int amount = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), amount).ec != std::errc()) return {};
    return amount;
}

std::optional<int> parseAmount(std::string_view text) {
    const std::string ungrouped = Utils::replaceAll(std::string(text), getText(TextId::Period), "");
    return std::ranges::all_of(ungrouped, isDigit) ? amountOfDigits(ungrouped) : std::nullopt;
}

std::string regroupAmount(std::string_view text) {
    const std::optional<int> amount = amountOfDigits(text);
    return amount ? Utils::formatNumber(*amount) : std::string(text);
}

}  // namespace kovrane

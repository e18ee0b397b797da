#include "popups/profile/BirthDate.h"

#include <vector>

#include "core/ComposeText.h"
#include "utils/Strings.h"

namespace kovrane {

std::variant<std::string, TextId> parseBirthDate(std::string_view typed, std::string_view separator) {
    constexpr TextId kBadForm{105}, kBadDay{106}, kBadMonth{107}, kBadYear{108};
    constexpr int kFirstYear = 1900, kLastYear = 2014;

    const std::vector<std::string> parts = Utils::splitStringByText(typed, separator);
    if (parts.size() != 3) return kBadForm;
    const int day = Utils::stringToInt(parts[0]);
    const int month = Utils::stringToInt(parts[1]);
    const int year = Utils::stringToInt(parts[2]);
    if (day < 1 || day > 31) return kBadDay;
    if (month < 1 || month > 12) return kBadMonth;
    if (year < kFirstYear || year > kLastYear) return kBadYear;
    return composeText(year, separator, month, separator, day);
}

}  // namespace kovrane

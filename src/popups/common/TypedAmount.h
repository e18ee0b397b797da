#pragma once

#include <optional>
#include <string>
#include <string_view>

// Amounts of money as the user types them. One that does not fit a request has no value, so that no form can
// send another amount in its place.
namespace kovrane {

// The number that the digits of the text make, whatever stands between them; 0 when there are none.
std::optional<int> amountOfDigits(std::string_view text);
// For a field that is not regrouped before it is read: anything but digits and group separators has no value.
std::optional<int> parseAmount(std::string_view text);
// What an amount field shows after editing: "12a34" becomes "1.234". Too large an amount stays as typed.
std::string regroupAmount(std::string_view text);

}  // namespace kovrane

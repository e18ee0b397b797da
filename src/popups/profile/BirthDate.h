#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/TextId.h"

namespace kovrane {

// Turns a typed date, day first, into the form that the server keeps: year first and without leading zeros.
// For a date that will not do it answers the complaint. The length of the month is left to the server.
std::variant<std::string, TextId> parseBirthDate(std::string_view typed, std::string_view separator);

}  // namespace kovrane

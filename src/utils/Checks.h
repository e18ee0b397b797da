#pragma once

#include <optional>
#include <string_view>

#include "core/TextId.h"

namespace kovrane {

// The verdict on something typed into a form.
enum class CheckResult {
    UserNameValid = 0,
    PasswordValid = 1,
    PhoneValid = 2,
    UserNameLength = 3,
    UserNameFirstCharacter = 4,
    UserNameCharacters = 5,
    PasswordLength = 6,
    PasswordMismatch = 7,
    PhoneCharacters = 8,
    PhoneLength = 9,
    PasswordTooSimple = 13,
};

namespace Utils {

// The lengths allowed for names and passwords come from the configuration.
CheckResult checkUsername(std::string_view name);
CheckResult checkPassword(std::string_view password, std::string_view confirmation);
CheckResult checkPhoneNumber(std::string_view number);

// The message that explains a refusal; nothing for a valid input.
std::optional<TextId> complaintFor(CheckResult result);

// True for the empty text too.
bool isAllDigits(std::string_view text);
// Whether text input accepts the character: Latin letters, the Vietnamese ones included.
bool isAllowedCharCode(char32_t code);

}  // namespace Utils
}  // namespace kovrane

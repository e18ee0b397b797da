#include "utils/Checks.h"

#include <algorithm>
#include <string>

#include "core/OState.h"
#include "utils/Letters.h"

namespace kovrane::Utils {
namespace {

bool isSmall(char c) {
    return c >= 'a' && c <= 'z';
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return isSmall(c) || isCapital(c);
}

bool isNameCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}

bool hasLengthBetween(std::string_view text, int least, int most) {
    return !text.empty() && std::ssize(text) >= least && std::ssize(text) <= most;
}

}  // namespace

CheckResult checkUsername(std::string_view name) {
    const OState* state = OState::getInstance();
    if (!hasLengthBetween(name, state->userNameMinLength, state->userNameMaxLength)) {
        return CheckResult::UserNameLength;
    }
    if (!isLetter(name.front())) return CheckResult::UserNameFirstCharacter;
    if (!std::ranges::all_of(name, isNameCharacter)) return CheckResult::UserNameCharacters;
    return CheckResult::UserNameValid;
}

CheckResult checkPassword(std::string_view password, std::string_view confirmation) {
    const OState* state = OState::getInstance();
    if (confirmation.empty() ||
        !hasLengthBetween(password, state->passwordMinLength, state->passwordMaxLength)) {
        return CheckResult::PasswordLength;
    }
    for (const auto kind : {isSmall, isCapital, isDigit}) {
        if (std::ranges::none_of(password, kind)) return CheckResult::PasswordTooSimple;
    }
    // The confirmation may differ in the case of its letters.
    const bool confirmed = toAsciiLower(std::string(password)) == toAsciiLower(std::string(confirmation));
    return confirmed ? CheckResult::PasswordValid : CheckResult::PasswordMismatch;
}

CheckResult checkPhoneNumber(std::string_view number) {
    constexpr int kShortest = 10;
    constexpr int kLongest = 11;
    if (!hasLengthBetween(number, kShortest, kLongest)) return CheckResult::PhoneLength;
    return isAllDigits(number) ? CheckResult::PhoneValid : CheckResult::PhoneCharacters;
}

std::optional<TextId> complaintFor(CheckResult result) {
    switch (result) {
        case CheckResult::UserNameLength: return TextId{572};
        case CheckResult::UserNameFirstCharacter: return TextId{573};
        case CheckResult::UserNameCharacters: return TextId{574};
        case CheckResult::PasswordLength: return TextId::BadPasswordLength;
        case CheckResult::PasswordMismatch: return TextId::PasswordsDiffer;
        case CheckResult::PasswordTooSimple: return TextId{577};
        case CheckResult::PhoneLength: return TextId{578};
        case CheckResult::PhoneCharacters: return TextId{579};
        default: return std::nullopt;
    }
}

bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

bool isAllowedCharCode(char32_t code) {
    return (code >= U' ' && code <= U'ư') || (code >= U'Ạ' && code <= U'ỹ');
}

}  // namespace kovrane::Utils

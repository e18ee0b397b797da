#include "utils/Checks.h"

#include "core/OState.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using namespace Utils;
using enum CheckResult;

using Checks = CoreTest;

TEST_F(Checks, UserNames) {
    const std::map<std::string, CheckResult> cases{{"", UserNameLength},
                                                   {"1bc", UserNameLength},
                                                   {std::string(21, 'a'), UserNameLength},
                                                   {std::string(20, 'a'), UserNameValid},
                                                   {"Ab_1", UserNameValid},
                                                   {"_abc", UserNameFirstCharacter},
                                                   {"Đạt1", UserNameFirstCharacter},
                                                   {"ab-c", UserNameCharacters}};
    for (const auto& [name, result] : cases) EXPECT_EQ(checkUsername(name), result) << name;

    OState::getInstance()->userNameMinLength = 0;
    EXPECT_EQ(checkUsername("a"), UserNameValid);
    EXPECT_EQ(checkUsername(""), UserNameLength);
}

TEST_F(Checks, Passwords) {
    const std::tuple<const char*, const char*, CheckResult> cases[] = {
        {"Ab1", "Ab1", PasswordLength},       {"Abc1", "", PasswordLength},
        {"Abcd", "other", PasswordTooSimple}, {"abc1", "abc1", PasswordTooSimple},
        {"ABC1", "ABC1", PasswordTooSimple},  {"Abc1", "Abc2", PasswordMismatch},
        {"Abc1!", "aBC1!", PasswordValid}};
    for (const auto& [password, again, result] : cases) {
        EXPECT_EQ(checkPassword(password, again), result) << password << ' ' << again;
    }
    OState::getInstance()->passwordMaxLength = 4;
    EXPECT_EQ(checkPassword("Abcd1", "Abcd1"), PasswordLength);
}

TEST_F(Checks, PhoneNumbers) {
    const std::map<std::string, CheckResult> cases{{"09876543x", PhoneLength},
                                                   {"0987654321", PhoneValid},
                                                   {"09876543210", PhoneValid},
                                                   {"098765432100", PhoneLength},
                                                   {"098765432x", PhoneCharacters}};
    for (const auto& [number, result] : cases) EXPECT_EQ(checkPhoneNumber(number), result) << number;
}

TEST_F(Checks, TextInputTakesTwoRangesOfCharacters) {
    for (const char32_t code : {32, 432, 7840, 7929}) EXPECT_TRUE(isAllowedCharCode(code));
    for (const char32_t code : {31, 433, 7839, 7930}) EXPECT_FALSE(isAllowedCharCode(code));
}

}  // namespace
}  // namespace kovrane

#pragma once

#include <array>

// The keys under which the client keeps values from one run to the next.
namespace kovrane::key {

inline constexpr const char* kMusicVolume = "1";
inline constexpr const char* kEffectsVolume = "2";

inline constexpr const char* kRememberLogin = "5";
inline constexpr const char* kPartnerId = "6";
inline constexpr const char* kUserName = "7";
inline constexpr const char* kNetworkId = "14";

// The last values of the cash-out form.
inline constexpr std::array kCashOutBankFields{"15", "16", "17", "18", "19", "20"};
inline constexpr std::array kCashOutWalletFields{"21", "22", "23"};

inline constexpr const char* kHelloNumber = "27";
inline constexpr const char* kHelloText = "28";
inline constexpr const char* kDeviceId = "29";
inline constexpr const char* kServerType = "se_type";

// A key of engine::SecretStore. Its value never goes into the user defaults, which are a plain file.
inline constexpr const char* kPassword = "8";

}  // namespace kovrane::key

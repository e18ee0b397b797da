#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "standin/Wire.h"

namespace standin {

enum class MoneyKind { First = 0, Second = 1 };

// An account: the user's, or that of one of the made-up players.
struct Player {
    static constexpr int kGameTypes = 17;
    static constexpr int kOwnNetwork = 1;
    static constexpr int kNoGuild = 1;
    static constexpr int kEveryInvitation = 0xFFFF;

    int id = 0;
    std::string userName;
    // The name that others see.
    std::string fullName;
    std::string surname;
    std::string givenName;
    std::int64_t avatarId = 1;
    int gender = 1;
    std::string birthDate = "1990-06-15";
    std::string phone;
    int money = 1'000'000;
    int secondMoney = 50'000;
    int safeMoney = 0;
    int paymentScore = 0;
    int experience = 400;
    int privilege = 0;
    int chatBlock = 0;
    int settings = kEveryInvitation;
    bool isOnline = true;
    // Three counters for each game type, from type 1.
    std::array<std::array<int, 3>, kGameTypes> gameStats{};

    int& balance(MoneyKind kind) { return kind == MoneyKind::First ? money : secondMoney; }
    int balance(MoneyKind kind) const { return kind == MoneyKind::First ? money : secondMoney; }
    // Both balances, in the order in which every message carries them.
    Bytes balances() const { return Writer().int32(secondMoney).int32(money); }
};

// Adds to a balance, which stops at the most that a message can carry.
inline void credit(int& balance, std::int64_t amount) {
    balance = static_cast<int>(std::min<std::int64_t>(balance + amount, std::numeric_limits<int>::max()));
}

// The made-up players who fill tables and lists. Any index from 0 gives one; they repeat after kRegulars.
constexpr int kRegulars = 24;
Player regular(int index);
std::optional<Player> findRegular(int userId);

// The payload of a successful login.
Bytes loginRecord(const Player& player);
// A row of the players in a room or at a table, showing the balance of this kind.
Bytes listRecord(const Player& player, MoneyKind kind);

}  // namespace standin

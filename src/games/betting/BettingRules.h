#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/PathId.h"

// The arithmetic of the betting tables. Amounts come off the wire, so every sum is taken wide.
namespace kovrane {

// The nearest amount that fits the wire.
int clampMoney(std::int64_t amount);

struct BetRange {
    int min = 0;
    int max = 0;

    bool operator==(const BetRange&) const = default;
};

// From one stake to ten.
BetRange stakeRange(int stake);
// What a player may put on top of a call. Nothing when the money covers no more than the call.
std::optional<BetRange> raiseRange(int stake, int betLevel, int handBet, int money);
// A range whose ends are crossed shrinks to its minimum; then both ends lose their signs.
BetRange normalized(BetRange range);
// The amount at a distance `x` along a way of `length` from the minimum to the maximum, halves rounded up.
// It is worked out in single precision, like the positions it comes from, and kept within the range; before
// the start and past the end it is the minimum and the maximum.
int amountAt(BetRange range, float x, float length);

// A player's outcome, as the payout sees it. Place 0 is no place.
struct Claim {
    int place = 0;
    int moneyChange = 0;
};

// Who is paid next: the places upwards from 1, then the negative ones, then the winners without a place.
std::optional<std::size_t> nextPayee(std::span<const Claim> claims);
int potAfterPaying(int pot, int moneyChange);

// A remark that is heard when a roll from 1 to 99 stays below the bound.
struct Voice {
    int bound;
    PathId sound;
};

// The first voice that the roll allows.
std::optional<PathId> chooseVoice(std::span<const Voice> voices, int roll);

}  // namespace kovrane

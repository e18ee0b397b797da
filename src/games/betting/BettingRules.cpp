#include "games/betting/BettingRules.h"

#include <algorithm>
#include <limits>

#include "utils/Numbers.h"

namespace kovrane {
namespace {

constexpr std::int64_t kMaxStakes = 10;

int magnitude(std::int64_t amount) {
    return clampMoney(amount < 0 ? -amount : amount);
}

// Earlier payees have the smaller rank; nothing for a player who gets no turn.
std::optional<int> payoutRank(const Claim& claim) {
    constexpr int kAfterAllPlaces = 256;
    if (claim.place != 0) return static_cast<std::uint8_t>(claim.place);
    if (claim.moneyChange > 0) return kAfterAllPlaces;
    return std::nullopt;
}

}  // namespace

int clampMoney(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

BetRange stakeRange(int stake) {
    return {stake, clampMoney(kMaxStakes * stake)};
}

std::optional<BetRange> raiseRange(int stake, int betLevel, int handBet, int money) {
    const std::int64_t spare = std::int64_t{money} + handBet - betLevel;
    if (spare <= 0) return std::nullopt;
    return BetRange{stake, std::min(clampMoney(spare), stakeRange(stake).max)};
}

BetRange normalized(BetRange range) {
    return {magnitude(range.min), magnitude(std::max(range.min, range.max))};
}

int amountAt(BetRange range, float x, float length) {
    // Beyond the ends the amount is the end itself, which single precision may fall short of.
    if (x < 0) return range.min;
    if (x > length) return range.max;
    const auto span = static_cast<float>(std::int64_t{range.max} - range.min);
    const float amount = span * x / length + static_cast<float>(range.min);
    const auto [low, high] = std::minmax(range.min, range.max);
    return std::clamp(Utils::roundHalfUp(amount), low, high);
}

std::optional<std::size_t> nextPayee(std::span<const Claim> claims) {
    std::optional<std::size_t> payee;
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const std::optional<int> rank = payoutRank(claims[i]);
        if (rank && (!payee || rank < payoutRank(claims[*payee]))) payee = i;
    }
    return payee;
}

int potAfterPaying(int pot, int moneyChange) {
    return pot - std::min(pot, std::max(moneyChange, 0));
}

std::optional<PathId> chooseVoice(std::span<const Voice> voices, int roll) {
    const auto voice = std::ranges::find_if(voices, [roll](const Voice& v) { return roll < v.bound; });
    if (voice == voices.end()) return std::nullopt;
    return voice->sound;
}

}  // namespace kovrane

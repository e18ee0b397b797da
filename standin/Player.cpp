#include "standin/Player.h"

namespace standin {

namespace {

constexpr int kFirstRegularId = 101;

// Men and women take turns.
constexpr std::array<std::string_view, kRegulars> kNames{
    "Minh",  "Clara", "Oscar", "Linh",  "Tomas", "Amara",  "Quang", "Elena",
    "Felix", "Mai",   "Ravi",  "Sofia", "Bruno", "Hana",   "Kofi",  "Thảo",
    "Jonas", "Priya", "Dũng",  "Nora",  "Mateo", "Yasmin", "Ivan",  "Greta"};

}  // namespace

Player regular(int index) {
    const int n = index % kRegulars;
    // The primes only scatter the figures.
    return {.id = kFirstRegularId + n,
            .userName = "regular" + std::to_string(n + 1),
            .fullName = std::string(kNames[n]),
            .avatarId = 2 + n,
            .gender = (n + 1) % 2,
            .money = 400'000 + n * 7 % kRegulars * 83'500,
            .secondMoney = 20'000 + n * 11 % kRegulars * 4'300,
            .paymentScore = n * 5 % 11 * 100'000,
            .experience = 150 + n * 5 % kRegulars * 610};
}

std::optional<Player> findRegular(int userId) {
    if (userId < kFirstRegularId || userId >= kFirstRegularId + kRegulars) return std::nullopt;
    return regular(userId - kFirstRegularId);
}

Bytes loginRecord(const Player& player) {
    Writer out;
    out.int32(player.isOnline)
        .byte(Player::kOwnNetwork)
        .string("")
        .int32(player.id)
        .byte(0)
        .byte(player.privilege)
        .int32(0);
    out.string(player.userName).string(player.surname).string(player.givenName).string(player.fullName);
    out.number(player.avatarId).int32(0).byte(player.gender).string(player.birthDate).byte(0).byte(0);
    out.string("").string(player.phone).string("").string("");
    out.int32(Player::kNoGuild).string("").byte(0).int32(0).string("");
    out.int32(player.money).int32(player.secondMoney).int32(player.paymentScore);
    out.byte(player.chatBlock).int32(player.settings).int32(player.experience);
    for (const auto& counters : player.gameStats) {
        for (const int counter : counters) out.int32(counter);
    }
    return out.byte(0).byte(0).byte(0).int32(0).int32(0).byte(0).byte(0).int32(0).int32(player.safeMoney);
}

Bytes listRecord(const Player& player, MoneyKind kind) {
    Writer out;
    out.int32(player.isOnline).int32(player.id).byte(0).int32(Player::kNoGuild).string("").byte(0);
    out.string(player.fullName).number(player.avatarId).int32(0).int32(player.balance(kind));
    return out.int32(0).int32(0).int32(0);
}

}  // namespace standin

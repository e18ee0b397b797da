#include "standin/services/Rewards.h"

#include "standin/services/Accounts.h"

namespace standin {

namespace {

constexpr CommandId kGetDailyBonusList = 259;
constexpr CommandId kClaimDailyBonus = 260;
constexpr CommandId kUseGiftCode = 278;
constexpr CommandId kServerMessage = 4100;
constexpr CommandId kDailyBonus = 4356;
constexpr CommandId kGiftCodeResult = 4374;

constexpr int kBonusPaid = 2;
constexpr int kBonusAvailable = 3;
constexpr int kCodeAccepted = 0;
constexpr int kCodeRefused = 1;
constexpr int kGiftGems = 500;

}  // namespace

Rewards::Rewards(Server& server) : server_(server) {
    server.on(kGetDailyBonusList, [this](Reader&) { pushBonuses(); });
    server.on(kClaimDailyBonus, [this](Reader&) { onClaim(); });
    server.on(kUseGiftCode, [this](Reader& payload) { onGiftCode(payload.string()); });
}

Player& Rewards::user() const {
    return server_.get<Accounts>().user();
}

void Rewards::onLoggedIn() {
    if (offersBonusAtLogin && !bonusTakers_.contains(user().id)) offerBonus();
}

void Rewards::offerBonus() {
    server_.push(kServerMessage, Writer().byte(kBonusAvailable).string(""));
}

void Rewards::pushBonuses() {
    Writer out;
    out.byte(bonusTakers_.contains(user().id)).byte(bonusDays);
    for (int day = 1; day <= bonusDays; ++day) {
        out.int32(day).number(0).number(0).string("").int32(std::int64_t{day} * kBonusMoney).byte(0);
    }
    server_.push(kDailyBonus, out);
}

// An empty text says that the bonus was collected before.
void Rewards::onClaim() {
    std::string values;
    if (bonusTakers_.insert(user().id).second) {
        credit(user().money, kBonusMoney);
        values = "1;" + std::to_string(kBonusMoney) + ";" + std::to_string(user().money);
    }
    server_.push(kServerMessage, Writer().byte(kBonusPaid).string(values));
}

void Rewards::onGiftCode(const std::string& code) {
    const auto refuse = [this](const std::string& reason) {
        server_.push(kGiftCodeResult, Writer().byte(kCodeRefused).string(reason));
    };
    if (code != kGiftCode) return refuse(std::string("this server knows only ") + kGiftCode);
    if (!giftTakers_.insert(user().id).second) return refuse("you have used it already");
    credit(user().money, kGiftMoney);
    credit(user().secondMoney, kGiftGems);
    server_.push(kGiftCodeResult,
                 Writer().byte(kCodeAccepted).int32(kGiftGems).int32(kGiftMoney).raw(user().balances()));
}

}  // namespace standin

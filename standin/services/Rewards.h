#pragma once

#include <set>
#include <string>

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// The daily bonus and one gift code. Each pays an account once for as long as the server runs.
class Rewards : public Service {
public:
    static constexpr const char* kGiftCode = "WELCOME";
    static constexpr int kGiftMoney = 50'000;
    static constexpr int kBonusMoney = 10'000;

    explicit Rewards(Server& server);

    // Tells the client that a bonus is waiting, which makes it ask for the list.
    void offerBonus();

    bool offersBonusAtLogin = false;
    int bonusDays = 8;

private:
    void onLoggedIn() override;
    void pushBonuses();
    void onClaim();
    void onGiftCode(const std::string& code);
    Player& user() const;

    Server& server_;
    // User ids.
    std::set<int> bonusTakers_;
    std::set<int> giftTakers_;
};

}  // namespace standin

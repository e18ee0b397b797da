#pragma once

#include <string>
#include <vector>

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// Topping up, the payment levels that it earns, and the money safe. Nothing real is charged: every card with
// an amount is accepted, and every text message arrives.
class Payments : public Service {
public:
    enum Type { kSms = 1, kCard = 2, kPlatform = 3, kTransfer = 4 };

    struct Option {
        int id = 0;
        Type type = kCard;
        int amount = 0;
        std::string title;
        int logoId = -1;
        bool available = true;
    };
    struct Promotion {
        Type type = kCard;
        int amount = 0;
        int value = 0;
        std::string text;
    };

    // The payment score that each level takes beyond the one before.
    static constexpr int kScorePerLevel = 100'000;

    explicit Payments(Server& server);

    // Sends the two lists below, which opens the payment popup.
    void pushOptions();

    std::vector<Option> options;
    std::vector<Promotion> promotions;

private:
    void onLoggingIn() override;
    void onLoggedOut() override;
    void onCard(Reader& payload);
    void onSms(Reader& payload);
    void onTransfer(Reader& payload);
    void payIn(Type type, int amount);
    Player& user() const;

    Server& server_;
};

}  // namespace standin

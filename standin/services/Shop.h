#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// The shop and its cash-out. A purchase costs its price and delivers nothing.
class Shop : public Service {
public:
    enum Type { kCards = 1, kGifts = 2, kItems = 3, kCashOut = 4, kOrders = 5 };

    struct Article {
        int id = 0;
        std::string name;
        int price = 0;
        // From 1 to 8, or 0 for none.
        int picture = 0;
        int secondPrice = 0;
        int minBalance = 0;
        int requiredPayment = 0;
    };

    explicit Shop(Server& server);

    void pushTypes();
    // Opens the shop popup on this type.
    void pushArticles(int type);

    // By shop type, which is also the kind of the articles.
    std::map<int, std::vector<Article>> articles;

private:
    void onLoggingIn() override;
    void onBuy(Reader& payload);
    void onCashOut(Reader& payload);
    Player& user() const;

    Server& server_;
};

}  // namespace standin

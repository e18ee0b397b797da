#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovrane {

class DantaInChim;

// An article on sale.
struct OShopItem {
    int itemId = 0;
    int kind = 0;
    std::string name;
    // In the first and in the second balance.
    int price = 0;
    int price2 = 0;
    // What the first balance must hold to buy: the price and what has to remain.
    int minBalance = 0;
    int requiredPayment = 0;
    // A photo id, or -1 for no picture.
    double imageId = 0;

    void read(DantaInChim& message);
};

// A tab of the shop.
struct OShopType {
    // These two types show a form; every other shows a grid of articles.
    static constexpr int kCashOut = 4;
    static constexpr int kOrders = 5;

    int typeId = 0;
    std::string name;
    // Nothing until the articles of this type have arrived.
    std::optional<std::vector<OShopItem>> items;

    void read(DantaInChim& message);
};

// An article that the user has bought.
struct OShopUserItem {
    int itemId = 0;
    int kind = 0;
    std::string name;
    int count = 0;

    void read(DantaInChim& message);
};

}  // namespace kovrane

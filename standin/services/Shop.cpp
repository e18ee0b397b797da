#include "standin/services/Shop.h"

#include <algorithm>
#include <cstdlib>

#include "standin/services/Accounts.h"
#include "standin/services/Payments.h"

namespace standin {

namespace {

constexpr CommandId kGetShopTypes = 224;
constexpr CommandId kGetShopItems = 225;
constexpr CommandId kBuyItem = 227;
constexpr CommandId kCashOutRequest = 228;
constexpr CommandId kShopTypeList = 4320;
constexpr CommandId kShopItemList = 4321;
constexpr CommandId kShopResult = 4323;
constexpr CommandId kBankTypeList = 4324;
constexpr CommandId kMoneyUpdate = 4327;

enum Status { kBought = 1, kLacksMoney = 2, kLacksSecondMoney = 3, kSoldOut = 4 };

constexpr int kPictures = 8;
constexpr int kPhotoBase = 800;
// The client adds this to the picture id of a card.
constexpr int kCardPictureShift = 49;
constexpr int kCashOutStrings = 7;

int pictureId(int type, const Shop::Article& article) {
    if (article.picture == 0) return -1;
    return kPhotoBase + article.picture - (type == Shop::kCards ? kCardPictureShift : 0);
}

}  // namespace

Shop::Shop(Server& server) : server_(server) {
    articles[kCards] = {{101, "Coin purse", 20'000, 1},
                        {102, "Treasure", 200'000, 2},
                        {103, "Gems", 100'000, 3},
                        {104, "Gift box", 50'000, 4}};
    articles[kGifts] = {{201, "Gift box", 50'000, 4},
                        {202, "Headphones", 300'000, 5, 1'000},
                        {.id = 203, .name = "Watch", .price = 600'000, .picture = 6, .minBalance = 1'200'000},
                        {204, "Phone", 5'000'000, 7},
                        {205, "Scooter", 20'000'000, 8}};
    articles[kItems] = {{301, "Gems", 100'000, 3},
                        {.id = 302,
                         .name = "Treasure",
                         .price = 150'000,
                         .picture = 2,
                         .requiredPayment = 2 * Payments::kScorePerLevel}};
    articles[kOrders] = {{501, "Deck of cards", 40'000},
                         {502, "Coffee mug", 90'000},
                         {503, "T-shirt", 150'000},
                         {504, "Chip case", 700'000},
                         {505, "Card table", 4'000'000}};
    for (int picture = 1; picture <= kPictures; ++picture) {
        server.web().servePhoto(kPhotoBase + picture, "shop_" + std::to_string(picture) + ".png");
    }
    server.on(kGetShopTypes, [this](Reader&) { pushTypes(); });
    server.on(kGetShopItems, [this](Reader& payload) { pushArticles(payload.byte()); });
    server.on(kBuyItem, [this](Reader& payload) { onBuy(payload); });
    server.on(kCashOutRequest, [this](Reader& payload) { onCashOut(payload); });
}

Player& Shop::user() const {
    return server_.get<Accounts>().user();
}

// The list of types opens nothing by itself, so it is there before the player asks for the shop.
void Shop::onLoggingIn() {
    pushTypes();
    server_.push(kBankTypeList, Writer().int32(2).int32(1).string("Bank").int32(2).string("E-wallet"));
}

void Shop::pushTypes() {
    Writer out;
    out.byte(kOrders);
    for (int type = 1; const char* name : {"Cards", "Gifts", "Items", "Cash out", "Orders"}) {
        out.byte(type++).string(name).number(0);
    }
    server_.push(kShopTypeList, out);
}

void Shop::pushArticles(int type) {
    Writer out;
    out.byte(type).int32(std::ssize(articles[type]));
    for (const Article& article : articles[type]) {
        out.int32(article.id).byte(type).string(article.name).string("");
        out.int32(article.price).int32(article.secondPrice).int32(article.minBalance).int32(0);
        out.int32(article.requiredPayment).number(pictureId(type, article));
    }
    server_.push(kShopItemList, out);
}

void Shop::onBuy(Reader& payload) {
    const int type = payload.byte();
    const auto article = std::ranges::find(articles[type], payload.int32(), &Article::id);
    const auto refuse = [this](Status status) { server_.push(kShopResult, Writer().byte(status)); };
    if (article == articles[type].end()) return refuse(kSoldOut);
    if (user().money < article->price) return refuse(kLacksMoney);
    if (user().secondMoney < article->secondPrice) return refuse(kLacksSecondMoney);

    user().money -= article->price;
    user().secondMoney -= article->secondPrice;
    Writer out;
    out.byte(kBought)
        .byte(type == kOrders ? kOrders : kCards)
        .int32(article->secondPrice)
        .int32(article->price);
    server_.push(kShopResult, out.raw(user().balances()).int32(article->id).string(article->name));
}

void Shop::onCashOut(Reader& payload) {
    payload.int32();
    for (int field = 0; field < kCashOutStrings; ++field) payload.string();
    const int amount = payload.int32();
    const Configuration& config = server_.config();
    const double cost =
        amount * (std::atof(config.cashOutRateText1.c_str()) + std::atof(config.cashOutRateText2.c_str()));

    const bool isCovered = cost >= 0 && cost <= user().secondMoney;
    if (isCovered) user().secondMoney -= static_cast<int>(cost);
    Writer out;
    out.byte(1).int32(0).int32(0).raw(user().balances());
    server_.push(kMoneyUpdate,
                 out.string(isCovered ? "Your cash-out is on its way." : "You have too few gems."));
}

}  // namespace standin

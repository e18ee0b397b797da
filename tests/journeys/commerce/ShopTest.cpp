#include "standin/services/Payments.h"
#include "standin/services/Shop.h"
#include "tests/journeys/commerce/CommerceJourney.h"

namespace kovrane {
namespace {

using standin::Shop;

constexpr PathId kShopButton{150};
constexpr PathId kPopup{45};
constexpr PathId kGiftsTab{161}, kCashOutTab{165}, kOrdersTab{1037};
constexpr PathId kOrderButton{1032};

// The boxes of the cash-out form, by row from the top.
constexpr Vec2 leftBox(int row) {
    return {340, 331.0f - 56 * static_cast<float>(row)};
}
constexpr Vec2 rightBox(int row) {
    return {660, leftBox(row).y};
}

class ShopJourney : public CommerceJourney {
protected:
    Shop& shop() { return server.get<Shop>(); }
    void openShop() { openFromHall(kShopButton); }
    void tapCell(int column) { tapAt({236 + 151 * static_cast<float>(column), 300}); }

    void openCashOut() {
        server.config().minCashOut = 1000;
        openShop();
        tap(kCashOutTab);
    }

    void fillInBankForm(const std::string& amount) {
        fillIn(leftBox(2), "Acorn");
        fillIn(leftBox(3), "m@example.org");
        fillIn(leftBox(4), "Mari Gold");
        fillIn(rightBox(1), "12345");
        fillIn(rightBox(3), "0123456789");
        fillIn(rightBox(2), amount);
    }
};

TEST_F(ShopJourney, BuysAnArticleAfterAsking) {
    openShop();
    snapshot("shop");
    EXPECT_THAT(server.web().requests(), testing::Contains("photos/801.png")) << "a card's id is shifted";
    tap(kGiftsTab);
    wait(0.5f);
    tapCell(1);
    snapshot("shop_question");
    EXPECT_EQ(message(), "Buy Headphones for 300000$?");
    cancelMessage();
    EXPECT_FALSE(server.received(Command::BuyItem));

    tapCell(1);
    confirmMessage();
    EXPECT_EQ(server.lastPayload(Command::BuyItem),
              Writer().byte(2).int32(202).string("Headphones").int32(1).bytes());
    EXPECT_EQ(takeMessage(), "You bought Headphones.");
    EXPECT_EQ(user().money, 700'000);
    EXPECT_EQ(user().secondMoney, 49'000);

    tap(kCashOutTab);
    tap(kGiftsTab);
    EXPECT_EQ(server.payloads(Command::GetShopItems), (std::vector<standin::Bytes>{{1}, {2}}));
    tap(PathId::CloseButton);
    wait(1);
    EXPECT_FALSE(shows(kPopup));
}

TEST_F(ShopJourney, SaysWhyAnArticleIsOutOfReach) {
    accounts().user().money = 1000;
    shop().articles[Shop::kCards] = {
        {.name = "Dear", .price = 1001},
        {.name = "Reserved", .price = 600, .minBalance = 1001},
        {.name = "Exclusive", .price = 1, .requiredPayment = 3 * standin::Payments::kScorePerLevel},
        {.name = "Jewelled", .price = 1000, .secondPrice = 50'001}};
    openShop();
    const std::array<std::string, 4> expected{
        "This costs 1001$, which is more than you have.",
        "This costs 600$, and you must keep another 401$ in your balance.",
        "This is for players of VIP level 3 and above.", "Buy Jewelled for 1000$?"};
    for (int column = 0; const std::string& text : expected) {
        tapCell(column++);
        EXPECT_EQ(takeMessage(), text);
    }
    EXPECT_EQ(message(), getText(TextId::NotEnoughSecondMoney));
    EXPECT_FALSE(server.received(Command::BuyItem));
}

TEST_F(ShopJourney, BuysNothingOnceTheArticlesWereReplaced) {
    openShop();
    tapCell(0);
    shop().pushTypes();
    shop().pushArticles(Shop::kCards);
    settle();
    confirmMessage();
    EXPECT_FALSE(server.received(Command::BuyItem));

    server.push(Command::ShopTypeList, {0});
    settle();
    tap(kGiftsTab);
    EXPECT_EQ(server.payloads(Command::GetShopItems).size(), 1u);
}

TEST_F(ShopJourney, TakesOrdersOnlyFromTheirLevelOn) {
    server.config().shopType5MinLevel = 1;
    openShop();
    shop().pushArticles(Shop::kOrders);
    settle();
    EXPECT_FALSE(shows(kOrdersTab) || shows(kOrderButton));
    pressEscape();
    wait(1);

    user().paymentScore = standin::Payments::kScorePerLevel;
    tap(kShopButton);
    wait(1);
    tap(kOrdersTab);
    snapshot("shop_orders");
    fillIn(TextId{1113}, "a");
    fillIn(TextId{1114}, "b");
    for (int step = 0; step < 6; ++step) tap(PathId::ChooseButton);
    tap(kOrderButton);
    EXPECT_EQ(server.lastPayload(Command::BuyItem),
              Writer().byte(5).int32(502).string("Coffee mug").int32(1).string("a:b").bytes());
    confirmMessage();

    shop().articles[Shop::kOrders].clear();
    shop().pushArticles(Shop::kOrders);
    settle();
    tap(PathId::ChooseButton);
    tap(kOrderButton);
    EXPECT_EQ(server.payloads(Command::BuyItem).size(), 1u);
}

TEST_F(ShopJourney, ReturnInTheOrderAndCashOutBoxesChecksAndSendsAsTheirButtonsDo) {
    user().paymentScore = standin::Payments::kScorePerLevel;
    server.config().minCashOut = 1000;
    openShop();
    tap(kOrdersTab);
    fillIn(TextId{1113}, "a");
    fillInAndReturn(TextId{1114}, "b");
    EXPECT_EQ(server.lastPayload(Command::BuyItem),
              Writer().byte(5).int32(501).string("Deck of cards").int32(1).string("a:b").bytes());
    confirmMessage();

    tap(kCashOutTab);
    fillInAndReturn(rightBox(2), "999");
    EXPECT_EQ(takeMessage(), "The smallest amount you can cash out is 1000.");
    EXPECT_FALSE(server.received(Command::CashOut));
}

TEST_F(ShopJourney, CashesOutWhatWasConfirmedAndRemembersTheDetails) {
    server.config().cashOutRateText1 = "0.5";
    server.config().cashOutRateText2 = "0.25";
    accounts().user().secondMoney = 750;
    openCashOut();
    fillInBankForm("1000");
    snapshot("shop_cash_out");
    EXPECT_EQ(tapAndRead(PathId::ConfirmButton), "Cash out 1.000 for 500 gems?");
    EXPECT_EQ(user().secondMoney, 0);
    EXPECT_FALSE(shows("Acorn"));

    restart();
    accounts().user().secondMoney = 750;
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
    tap(kShopButton);
    wait(1);
    tap(kCashOutTab);
    tap(PathId::ConfirmButton);
    user().secondMoney = 749;
    confirmMessage();
    EXPECT_EQ(takeMessage(), "To cash out 1000 you need 500 gems plus a fee of 250 gems.");

    user().secondMoney = 750;
    tap(PathId::ConfirmButton);
    server.push(Command::BankTypeList, Writer().int32(1).int32(9).string("Other"));
    settle();
    confirmMessage();
    Writer request;
    request.int32(1).string("Bank").string("Acorn").string("m@example.org").string("Mari Gold");
    request.string("12345").string("0123456789").string("m@example.org").int32(1000);
    EXPECT_EQ(server.payloads(Command::CashOut), std::vector(2, request.bytes()));
}

TEST_F(ShopJourney, RefusesACashOutThatIsTooSmallTooLargeOrIncomplete) {
    server.config().cashOutRateText1 = "3.8";
    server.config().cashOutRateText2 = "5.75";
    openCashOut();
    const std::pair<std::string, std::string> cases[] = {
        {"999", "The smallest amount you can cash out is 1000."},
        {"2000000000", "To cash out 2000000000 you need 7600000000 gems plus a fee of 11500000000 gems."},
        {"4294968296", getText(TextId::NotEnoughSecondMoney)},  // Would wrap to 1000.
        {"1000", getText(TextId{465})}};
    for (const auto& [amount, refusal] : cases) {
        fillIn(rightBox(2), amount);
        EXPECT_EQ(tapAndRead(PathId::ConfirmButton), refusal);
    }
    EXPECT_FALSE(server.received(Command::CashOut));
}

TEST_F(ShopJourney, AnEWalletNeedsOnlyItsThreeFields) {
    openCashOut();
    fillIn(leftBox(2), "Acorn");
    tap(PathId::ChooseButton);
    EXPECT_FALSE(shows("Acorn"));
    fillIn(rightBox(1), "wallet-7");
    fillIn(rightBox(2), "0123456789");
    fillIn(leftBox(2), "2000");
    snapshot("shop_wallet");
    tapAndRead(PathId::ConfirmButton);
    Writer request;
    request.int32(2).string("E-wallet").string("Acorn").string("").string("wallet-7").string("");
    EXPECT_EQ(server.lastPayload(Command::CashOut),
              request.string("0123456789").string("").int32(2000).bytes());
}

}  // namespace
}  // namespace kovrane

#include "protocol/LobbyLookups.h"
#include "tests/support/UserTest.h"
#include "ui/CurrentPopup.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyListsTest : public UserTest {
protected:
    LobbyListsTest() { logIn(); }

    // Delivers two records, after showing that nothing less than all of them disturbs the list.
    template <class Record>
    const Record& fill(std::vector<Record>& list, Command command, const DataOutChim& head,
                       const DataOutChim& record, const DataOutChim& tail = {}) {
        const DataOutChim payload = fields(head, record, record, tail);
        list.assign(1, Record{});
        receiveCutShort(command, payload);
        EXPECT_EQ(list.size(), 1u);
        receive(command, payload);
        EXPECT_EQ(list.size(), 2u);
        return list.back();
    }

    static DataOutChim rankingPage(int page) {
        return fields(Byte{2}, Byte{5}, Int32{page}, Byte{1}, zeros(8), "Bob", Byte{0}, "1", zeros(8),
                      Int32{90}, zeros(8));
    }

    static DataOutChim oneFriend() {
        return fields(Byte{1}, zeros(8), "Bob", zeros(7), "1", zeros(4), Int32{80}, zeros(8));
    }

    static DataOutChim notificationPage(int mode, int page) {
        return fields(Byte{mode}, Int32{4}, Int32{page}, Byte{1}, "12", "0", Int32{2}, "Hello", zeros(9),
                      "today");
    }
};

TEST_F(LobbyListsTest, ReadsTheKeptListsWholeOrNotAtAll) {
    const DataOutChim two = fields(Int32{2});
    const auto& game =
        fill(lobby().gameList, Command::GameList, fields(Byte{2}),
             fields(Byte{5}, "Tlmn", Byte{1}, Int32{3}, Int32{0}, Int32{10}, Int32{0}, Byte{0}));
    EXPECT_EQ(std::tie(game.requiredFactor0, game.requiredFactor1), std::tuple(10, 3));
    EXPECT_TRUE(Utils::isGameOpen(GameType::Tlmn));
    EXPECT_FALSE(Utils::isGameOpen(GameType::Sam));

    fill(lobby().levelPaymentTable, Command::LevelPaymentTable, two,
         fields(Int32{0}, Int32{2}, "Gold", Int32{100}, Int32{199}, Int32{0}));
    for (const auto& [score, level] : {std::pair{99, 0}, {100, 2}, {199, 2}, {200, 0}}) {
        EXPECT_EQ(Utils::getLevelFromList(score), level);
    }

    EXPECT_EQ(
        fill(lobby().events, Command::EventList, two, fields(Int32{1}, "0", "Cup", "link", Byte{3})).link,
        "link");
    EXPECT_EQ(fill(lobby().chatPresets, Command::ChatPresetList, two, fields(Int32{1}, "Hi", "x")).phrase,
              "Hi");
    EXPECT_EQ(fill(lobby().bankTypes, Command::BankTypeList, two, fields(Int32{1}, "Wallet")).name, "Wallet");
    EXPECT_EQ(fill(lobby().banks, Command::BankList, two, fields(Int32{1}, "North", zeros(4))).name, "North");
    EXPECT_EQ(fill(lobby().noticeLines, Command::NoticeLines, two, fields("Roll")), "Roll");
    EXPECT_EQ(fill(lobby().dailyBonuses, Command::DailyBonus, fields(Byte{1}, Byte{2}),
                   fields(Int32{1}, "0", "0", "x", Int32{5}, Byte{0}))
                  .bonusNumber,
              5);

    const auto& option = fill(lobby().payments, Command::PaymentOptions, fields(Byte{2}),
                              fields(Int32{4}, Byte{2}, Int32{500}, "Card", "-1", "x", "sku", Byte{1}),
                              fields(Byte{1}, Byte{2}, Int32{500}, Int32{600}, "5 Xu + 1 Xu"));
    EXPECT_EQ(std::tie(option.amount, option.platformText, option.available), std::tuple(500, "sku", true));
    EXPECT_EQ(lobby().paymentPromotions.at(0).text, "5 [33] + 1 [33]");
    EXPECT_THAT(calls, ElementsAre("bonus", "payment"));
}

TEST_F(LobbyListsTest, ForgedCountsCostNothing) {
    lobby().events.emplace_back();
    receive(Command::EventList, Int32{2'000'000'000});
    EXPECT_EQ(lobby().events.size(), 1u);

    lobby().gameList.emplace_back();
    receive(Command::GameList, Byte{200}, zeros(100));
    EXPECT_THAT(lobby().gameList, IsEmpty());
}

TEST_F(LobbyListsTest, HandsPagesToTheirPopups) {
    const std::pair<Command, DataOutChim> pages[]{
        {Command::FriendList, fields(Int32{kOwnId}, "ann", Int32{1}, oneFriend())},
        {Command::PlayerSearchResult, fields("bo", Int32{0}, oneFriend())},
        {Command::Ranking, rankingPage(2)},
        {Command::NotificationList, notificationPage(0, 3)},
        {Command::PlayersToInvite, fields(Byte{1}, Byte{1}, zeros(8), "Bob", zeros(4), Int32{70})},
        {Command::PlayerDetail, fields(zeros(7), Int32{8}, "bob", "", "", "Bob Ray", "1", zeros(9), zeros(13),
                                       Int32{60}, zeros(13), gameStats())},
    };
    for (const auto& [command, payload] : pages) {
        receiveCutShort(command, payload);
        receive(command, payload);
    }
    EXPECT_THAT(
        calls, ElementsAre("friends of ann page 1 Bob=80", "search bo page 0 Bob=80", "ranking page 2 Bob=90",
                           "notifications page 3", "invite Bob=70", "profile Bob Ray=60"));

    while (lobby().goBack()) {
    }
    EXPECT_THAT(sent(), ElementsAre(request(Command::GetNotifications, Int32{3}),
                                    request(Command::GetRanking, Byte{2}, Byte{5}, Int32{2}),
                                    request(Command::GetFriendList, Int32{kOwnId}, "ann", Int32{1})));
}

TEST_F(LobbyListsTest, TheBackKeyWalksTheHistoryAndThenClosesThePopup) {
    EXPECT_FALSE(lobby().closeCurrentPopup());
    const RefPtr<LayerPopup> popup = make<LayerPopup>();
    popup->show(true);
    receive(Command::Ranking, rankingPage(0));
    receive(Command::Ranking, rankingPage(1));

    EXPECT_TRUE(lobby().closeCurrentPopup());
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::GetRanking, Byte{2}, Byte{5}, Int32{0})));
    receive(Command::Ranking, rankingPage(0));
    EXPECT_EQ(calls.back(), "ranking page 0 Bob=90 back");

    EXPECT_TRUE(lobby().closeCurrentPopup());
    step(1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_THAT(lobby().history, IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LobbyListsTest, NotificationsForTheBadgeOpenNothing) {
    receive(Command::NotificationList, notificationPage(1, 0));
    receive(Command::NotificationUpdate, "13", "0", Int32{2}, "Again", zeros(9), "now");
    EXPECT_EQ(user().unreadNotifications, 5);
    EXPECT_EQ(user().notifications.at(1)->describe(), "Again");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(lobby().history, IsEmpty());
}

TEST_F(LobbyListsTest, TheShopOpensOnceItsListsAreThere) {
    const DataOutChim articles = fields(Byte{3}, Int32{1}, Int32{12}, Byte{1}, "Hat", "", Int32{100},
                                        Int32{2}, Int32{150}, Int32{0}, Int32{40}, "-1");
    lobby().openShop();
    state().hourWindowStart = 8;
    state().hourWindowEnd = 22;
    lobby().openShop();
    receive(Command::ShopItemList, articles);
    EXPECT_THAT(takeBoxes(), ElementsAre("[97]", "[53]8[54]", "[451]"));

    state().shopEnabled = true;
    lobby().openShop();
    receive(Command::ShopTypeList, Byte{1}, Byte{3}, "Hats", "0");
    lobby().openShop();
    receiveCutShort(Command::ShopItemList, articles);
    receive(Command::ShopItemList, articles);
    lobby().openShop();
    EXPECT_THAT(sent(), ElementsAre(request(Command::GetShopTypes, Byte{0}),
                                    request(Command::GetShopItems, Byte{3})));
    EXPECT_THAT(calls, ElementsAre("shop 3", "shop 3"));
    const OShopItem& hat = lobby().findShopType(3)->items.value().at(0);
    EXPECT_EQ(std::tie(hat.price, hat.price2, hat.minBalance, hat.requiredPayment),
              std::tuple(100, 2, 150, 40));
}

TEST_F(LobbyListsTest, KeepsOnlyTheNewestLinesAndOnlyForThoseWhoMaySeeThem) {
    for (int i = 0; i < 52; ++i) {
        receive(Command::MessageLine, std::to_string(i));
        receive(Command::NoticeLine, std::to_string(i));
    }
    EXPECT_EQ(lobby().messageLines.front(), "2");
    EXPECT_EQ(lobby().noticeLines.front(), "32");

    state().zeroPointsAccess = false;
    receive(Command::MessageLines, Int32{1}, "Sale");
    EXPECT_THAT(lobby().messageLines, ElementsAre("Sale"));
    user().paymentScore = 0;
    receive(Command::MessageLines, Int32{1}, "Sale");
    receive(Command::MessageLine, "Sale");
    EXPECT_THAT(lobby().messageLines, ElementsAre("[529]"));
}

}  // namespace
}  // namespace kovrane

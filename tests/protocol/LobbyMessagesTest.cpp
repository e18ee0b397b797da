#include <random>

#include "model/OChat.h"
#include "tests/support/UserTest.h"
#include "ui/Loading.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

class LobbyMessagesTest : public UserTest {
protected:
    LobbyMessagesTest() { logIn(); }

    static BoxCase status(int code, const std::string& content, const std::string& box) {
        return {Command::ServerMessage, fields(Byte{code}, content), box};
    }

    static BoxCase purchase(int kind, const DataOutChim& article, const std::string& box) {
        return {Command::ShopResult,
                fields(Byte{1}, Byte{kind}, zeros(8), Int32{kind}, Int32{kind * 100}, article), box};
    }

    static void invite(GameType game) {
        receive(Command::Invitation, Int32{31}, Int32{0}, "Bob", Byte{game}, Byte{4}, Byte{0}, Int32{500},
                Int16{20}, "pw");
    }
};

TEST_F(LobbyMessagesTest, ResultsSetBothBalances) {
    const struct {
        BoxCase message;
        std::pair<int, int> balances;
    } cases[]{
        {status(2, "", "[76]"), {1000, 50}},
        {status(2, "1;2000", ""), {1000, 50}},
        {status(2, "1;2000;3000", "[77]2.000[78]"), {3000, 50}},
        {status(7, "1;Hat", "[484]Hat[485]"), {3000, 50}},
        {status(7, "0;60", ""), {3000, 50}},
        {status(7, "0;60;3500;0;500;x", "[502]500[503]3500[504]"), {3500, 60}},
        {status(7, "0;61;3500;1;0;x", "[499]1[500]61[501]"), {3500, 61}},
        {status(7, "0;62;3502;1;2;x", "[506]1[507]2[508]62[509]3502[510]"), {3502, 62}},
        {purchase(1, fields(Int32{0}, "Hat"), "[482]Hat[483]"), {100, 1}},
        {purchase(2, fields("Hat"), "[454]Hat[455]"), {200, 2}},
        {purchase(3, fields(zeros(5), "Hat", "", "0", Int32{1}), "[452]Hat[453]"), {300, 3}},
        {purchase(4, {}, ""), {400, 4}},
        {purchase(5, fields(Int32{0}, "Hat"), "[454]Hat[455]"), {500, 5}},
        {{Command::MoneyUpdate, fields(Byte{1}, zeros(8), Int32{6}, Int32{600}, "Paid"), "Paid"}, {600, 6}},
        {{Command::Message4326, fields(Byte{0}, Int32{7}, Int32{700}), ""}, {700, 7}},
        {{Command::Message4326, fields(Byte{1}, Int32{8}, Int32{800}), ""}, {700, 7}},
    };
    for (const auto& [message, expected] : cases) {
        expectBoxes({message});
        EXPECT_EQ(balances(), expected) << message.box;
    }

    receiveCutShort(Command::ShopResult, purchase(4, {}, "").payload);
    receiveCutShort(Command::MoneyUpdate, fields(Byte{1}, zeros(16)));
    receiveCutShort(Command::Message4326, zeros(9));
    EXPECT_EQ(balances(), std::pair(700, 7));
}

TEST_F(LobbyMessagesTest, WordsRefusalsAndOutcomes) {
    const auto needs = [](int money) { return fields(Byte{12}, "Bob", zeros(9), Int32{money}); };
    const auto partner = [](int online, int id) {
        return fields(Byte{1}, Int32{online}, Int32{id}, "Bob", "3", zeros(4));
    };
    Loading::showOnScene();
    expectBoxes({
        status(0, "", "[74]"),
        status(1, "", "[73]"),
        status(4, "", "[75]"),
        status(5, "", "[72]"),
        status(6, "x", ""),
        {Command::ShopResult, fields(Byte{4}), "[517]"},
        {Command::ShopResult, fields(Byte{6}, "Hat", Int32{3}), "[131]3[132]"},
        {Command::PlayersToInvite, fields(Byte{0}), "[344]"},
        {Command::PlayersToInvite, fields(Byte{1}, Byte{0}), "[344]"},
        {Command::InvitationDetail, fields(Byte{11}, "Bob"), "Bob[337]"},
        {Command::InvitationDetail, needs(1001), "[342]"},
        {Command::InvitationDetail, needs(1000), ""},
        {Command::FriendActionResult, fields(Byte{0}, "Bob"), "Bob[319]"},
        {Command::FriendActionResult, fields(Byte{6}, "Bob"), "[325]Bob"},
        {Command::FriendActionResult, fields(Byte{7}, "Bob"), ""},
        {Command::PrivateChatRecord, fields(Byte{0}, "Bob"), "Bob[313]"},
        {Command::PrivateChatRecord, partner(1, kOwnId), "[314]"},
        {Command::PrivateChatRecord, partner(0, 8), "Bob[312]"},
        {Command::PrivateChatRecord, partner(1, 8), ""},
        {Command::FriendRequestReceived, fields(Int32{1}, Int32{8}, "Bob", Byte{1}, "3"), ""},
    });
    EXPECT_FALSE(Loading::isShown());
    EXPECT_THAT(calls, ElementsAre("chat", "friend request Bob=8"));
    EXPECT_EQ(OChat::getInstance()->currentConversation->partnerId, 8);
}

TEST_F(LobbyMessagesTest, ShowsServerNoticesOnceOrOutsideTheMiniGameMode) {
    expectBoxes({status(8, "News", "News"),
                 status(12, "News", "News"),
                 {Command::ServerMessage, fields(Byte{13}, "Update", "https://a.test/"), "Update"},
                 status(11, "Again", "")});
    EXPECT_EQ(state().hookText, "https://a.test/");
    state().setMiniGameMode(true);
    expectBoxes({status(8, "News", ""), status(12, "News", "")});
}

TEST_F(LobbyMessagesTest, KeepsOneInvitationAtATime) {
    state().setMiniGameMode(true);
    invite(GameType::Sam);
    invite(GameType::TaBirdla);
    invite(GameType::Tlmn);
    ASSERT_EQ(lobby().invitationQueue.size(), 1u);
    const OPlayerInvite& kept = lobby().invitationQueue.front();
    EXPECT_EQ(std::tie(kept.gameType, kept.stake, kept.password), std::tuple(GameType::TaBirdla, 500, "pw"));
    EXPECT_THAT(calls, ElementsAre("invitation"));
}

TEST_F(LobbyMessagesTest, AddsTheFixedFieldsOfItsRequests) {
    lobby().searchPlayer("Bob", 1);
    lobby().sendCardPaymentDetails(4, "a", "b", 500);
    lobby().sendRequest230WithValue(5, 12);
    lobby().sendRequest230(12);
    receive(Command::ServerMessage, Byte{3}, "");
    EXPECT_THAT(sent(), ElementsAre(request(Command::SearchPlayer, "Bob", "bob", Int32{1}),
                                    request(Command::CardPayment, Byte{2}, Int32{4}, "a", "b", Int32{500}),
                                    request(Command::Request230, Byte{1}, Int32{5}, Int32{12}),
                                    request(Command::Request230, Byte{2}, Int32{12}),
                                    request(Command::GetDailyBonusList)));
}

// Mostly small bytes, so that statuses, counts and string lengths are often plausible and the readers get
// far.
TEST_F(LobbyMessagesTest, SurvivesNoiseUnderEveryCommand) {
    std::mt19937 random(1);
    for (std::int16_t id = 4099; id <= 4420; ++id) {
        for (int round = 0; round < 20; ++round) {
            engine::Data noise(random() % 400);
            for (std::uint8_t& byte : noise)
                byte = random() % 8 ? 0 : random() % 8 ? random() % 14 : random();
            receive(Command{id}, Byte{round}, RawBytes{noise});
            takeBoxes();
        }
        step();
    }
    logIn();
    EXPECT_EQ(balances(), std::pair(1000, 50));
}

}  // namespace
}  // namespace kovrane

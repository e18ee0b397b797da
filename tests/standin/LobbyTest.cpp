#include "standin/services/Lobby.h"

#include "standin/services/Accounts.h"
#include "tests/standin/Visitor.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGame = 5;

// The user wins the stake by making any move in time, and loses it otherwise.
class QuickDealer : public Dealer {
public:
    explicit QuickDealer(Table& table) : table_(table) {}

    void deal() override {
        table_.start(table_.userSeat()->userId());
        table_.giveTurn(*table_.userSeat(), [this] { settle(-table_.settings.stake); });
    }
    void onAction(int subCommand, Reader& arguments) override {
        table_.act(table_.turnUserId, subCommand, arguments.rest());
        settle(table_.settings.stake);
    }
    void describe() override {}
    Bytes cardsOf(const Seat&) const override { return {}; }

private:
    void settle(int amount) {
        table_.credit(*table_.userSeat(), amount);
        table_.finish(1);
    }

    Table& table_;
};

class LobbyTest : public Visitor {
protected:
    LobbyTest() { lobby.setDealer<QuickDealer>(kGame); }

    // Without the lists that the other services send at login.
    std::vector<int> lobbyReplyIds() {
        std::vector<int> ids = replyIds();
        std::erase_if(ids, [](int id) { return id != 4097 && id != 4114 && (id < 4128 || id > 4165); });
        return ids;
    }

    void logIn(const std::string& name = "anna") { send(17, Writer().zeros(3).string("").string(name)); }

    Table& join(int index) {
        logIn();
        send(33, {kGame, 0, 0, 0, 0});
        Table& table = *lobby.tables(kGame, lobby.rooms().front().id).at(index);
        send(34, Writer().int32(table.settings.id));
        return table;
    }

    Table& startGame(int index = 0) {
        Table& table = join(index);
        send(36, {1});
        send(96);
        server.advance(3);
        EXPECT_EQ(table.state, TableState::Playing);
        replies();
        return table;
    }

    void comeBackTo(const Table& table) {
        send(293, Writer()
                      .byte(kGame)
                      .int16(table.settings.zoneId)
                      .int16(table.settings.roomId)
                      .int32(table.settings.id));
    }

    Lobby& lobby = server.get<Lobby>();
    Player& user = server.get<Accounts>().user();
};

TEST_F(LobbyTest, LeadsToATableAndBackOut) {
    join(0);
    EXPECT_THAT(lobbyReplyIds(), ElementsAre(4097, 4128, 4114, 4129, 4130, 4136, 4134));
    for (const std::uint8_t takenOrMissing : {2, 0, 5}) send(36, {takenOrMissing});
    EXPECT_THAT(replyIds(), IsEmpty());
    send(36, {1});
    for (const int request : {48, 49, 51, 52}) send(request);
    server.advance(60);
    EXPECT_THAT(replyIds(), ElementsAre(4140, 4141, 4129, 4130, 4143, 4144));
}

TEST_F(LobbyTest, PlaysHandAfterHandAndKeepsTheBalance) {
    const int before = user.money;
    const Table& table = startGame();
    send(98, {2, 9});
    const std::vector<Reply> sent = replies();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].payload, Writer().int32(user.id).byte(2).block({9}).bytes());
    EXPECT_EQ(sent[1].id, 4164);

    server.advance(60);
    EXPECT_THAT(replyIds(), ElementsAre(4165, 4160, 4160, 4160));
    EXPECT_EQ(user.money, before + table.settings.stake);
    send(96);
    EXPECT_THAT(replyIds(), ElementsAre(4160, 4162));
}

TEST_F(LobbyTest, AnOpponentJoinsAUserWhoSitsAlone) {
    EXPECT_EQ(startGame(6).players().size(), 2u);
}

TEST_F(LobbyTest, StandingUpWaitsForTheEndOfTheGame) {
    const Table& table = startGame();
    send(48);
    EXPECT_THAT(replyIds(), IsEmpty());
    server.advance(table.settings.turnSeconds);
    EXPECT_THAT(replyIds(), ElementsAre(4164, 4141));
}

TEST_F(LobbyTest, KeepsTheSeatOverADroppedLinkButNotForAnotherAccount) {
    Table& table = startGame();
    connect();
    server.advance(table.settings.turnSeconds);
    logIn();
    comeBackTo(table);
    EXPECT_THAT(lobbyReplyIds(), ElementsAre(4097, 4128, 4114, 4136, 4134));
    ASSERT_TRUE(table.userSeat());
    EXPECT_EQ(table.userSeat()->change, -table.settings.stake);

    logIn("boris");
    EXPECT_FALSE(table.findSeat(user.id));
    EXPECT_EQ(table.state, TableState::Waiting);
}

TEST_F(LobbyTest, AScriptedTableDoesNothingByItself) {
    lobby.script(kGame).seat(2, regular(0)).state = SeatState::Ready;
    join(0);
    replies();
    send(36, {1});
    send(96);
    server.advance(60);
    EXPECT_THAT(replyIds(), ElementsAre(4140, 4160));
}

}  // namespace
}  // namespace standin

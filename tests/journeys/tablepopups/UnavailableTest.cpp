#include "model/OPlayerInfo.h"
#include "standin/table/Table.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {
namespace {

constexpr PathId kNewTableButton{186};
constexpr PathId kDiceButton{399};

class UnavailableJourney : public TableJourney {
protected:
    // Pings aside.
    bool sentNothing() const { return server.requests().size() == server.payloads(Command::Ping).size(); }
    void expectRefusalAndClose(const std::string& name) {
        EXPECT_TRUE(shows(TextId::FeatureUnavailable)) << name;
        snapshot(name);
        tap(PathId::CloseButton);
        EXPECT_FALSE(shows(TextId::FeatureUnavailable)) << name;
        EXPECT_TRUE(sentNothing()) << name;
    }
};

TEST_F(UnavailableJourney, TablesCanNeitherBeCreatedNorSetUp) {
    enterRoom(GameType::Tlmn);
    wait(1);
    server.clearRequests();
    tap(kNewTableButton);
    expectRefusalAndClose("new-table");

    standin::Table& table = arrangeTable(GameType::Tlmn, 1, {2});
    table.settings.isFixed = false;
    table.ownerId = ownId();
    enterTable(table);
    server.clearRequests();
    tap(PathId::SetUpButton);
    expectRefusalAndClose("set-up-table");
}

TEST_F(UnavailableJourney, TheDicePopupShowsNoticesAndOutlivesAScreenSwitch) {
    server.config().taiNoXiuEnabled = true;
    logIn();
    server.push(Command::NoticeLines,
                Writer().int32(1).string(
                    "The dice rest today, and will roll again as soon as the new tables have arrived."));
    server.push(Command::NoticeLine, Writer().string("Linh won the jackpot"));
    enterRoom(GameType::Tlmn);
    wait(1);
    EXPECT_TRUE(shows("The dice rest today"));
    EXPECT_TRUE(shows("Linh won the jackpot"));

    server.clearRequests();
    server.push(Command::TaiNoXiuState, {1, 2, 3});
    server.push(Command::AutoInvitation, {1, 2, 3});
    wait(2);
    expectRefusalAndClose("dice-popup");
    tap(kDiceButton);
    server.push(Command::NoticeLine, Writer().string("A later line"));
    EXPECT_TRUE(waitFor("A later line"));
}

TEST_F(UnavailableJourney, TheDiceTableKeepsTheBalanceAndLetsEveryoneGo) {
    enterTable(arrangeTable(GameType::XocDinosaurdia, 0, {2}));
    EXPECT_TRUE(shows(TextId::FeatureUnavailable));
    snapshot("dice-table");
    tap("Leave");
    EXPECT_TRUE(server.received(Command::LeaveBoardAsViewer));
    ASSERT_EQ(screen(), Screen::Room);

    enterTable(arrangeTable(GameType::XocDinosaurdia, 9, {2}));
    const int before = OPlayerInfo::getInstance()->money;
    server.clearRequests();
    table().start(idAt(2), {9, 9, 9});
    act(2, 1, {4, 4});
    table().credit(seat(9), 700);
    table().finish(0, {7});
    table().newRound();
    wait(15);
    EXPECT_EQ(OPlayerInfo::getInstance()->money, before + 700);
    EXPECT_TRUE(sentNothing());

    table().start(idAt(2));
    settle();
    tap("Leave");
    EXPECT_TRUE(server.received(Command::LeaveBoardAsPlayer));
    EXPECT_EQ(screen(), Screen::Room);
}

}  // namespace

}  // namespace kovrane

#include "engine/LayerColor.h"
#include "model/GameRegistry.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "scenes/BoardScreen.h"
#include "standin/table/Table.h"
#include "tests/journeys/login/LoginJourney.h"

namespace kovrane {
namespace {

using standin::Writer;
using testing::ElementsAre;

class Reconnect : public LoginJourney {
protected:
    // A table that no game's rules have a part in.
    standin::Table& enterBareTable() {
        struct Felt : engine::LayerColor {
            explicit Felt(OBoard&) {}
        };
        GameRegistry::getInstance()->add<OBoard, Felt>(GameType::Tlmn);
        standin::Table& table = scriptTable(GameType::Tlmn, 1);
        enterTable(table);
        server.clearRequests();
        return table;
    }

    std::vector<Command> requests() const {
        std::vector<Command> commands;
        for (const standin::Request& request : server.requests()) commands.push_back(Command(request.id));
        return commands;
    }
};

TEST_F(Reconnect, ASilentServerIsPingedThriceAndThenReplacedWithoutANewHello) {
    logIn();
    server.clearRequests();
    server.link().stall();
    ASSERT_TRUE(waitUntil(showsSpinner, 15));
    EXPECT_THAT(requests(), ElementsAre(Command::Ping, Command::Ping, Command::Ping));

    server.clearRequests();
    server.link().stall(false);
    ASSERT_TRUE(waitUntil([] { return !showsSpinner(); }));
    EXPECT_THAT(requests(), ElementsAre(Command::Login));
    EXPECT_EQ(server.link().connections(), 2);
    EXPECT_EQ(screen(), Screen::Hall);
    EXPECT_EQ(message(), "");
}

TEST_F(Reconnect, TheSpinnerLastsAsLongAsTheOutageAndTheRoomComesBack) {
    enterRoom(GameType::Sam);
    server.clearRequests();
    server.link().refuse();
    dropLink();
    wait(3);
    EXPECT_TRUE(showsSpinner());
    snapshot("reconnecting");

    server.link().refuse(false);
    ASSERT_TRUE(waitUntil([] { return !showsSpinner(); }));
    EXPECT_THAT(requests(), ElementsAre(Command::Login, Command::Request293));
    EXPECT_EQ(server.lastPayload(Command::Request293), Writer().byte(7).int16(1).int16(11).int32(-1).bytes());
    EXPECT_EQ(screen(), Screen::Room);
}

TEST_F(Reconnect, ADroppedPlayerReturnsToTheTableInAFreshScene) {
    const standin::Table& table = enterBareTable();
    const RefPtr<engine::Node> before = OGame::getInstance()->getBoard()->getLayer();

    dropLink();
    wait(1);
    EXPECT_THAT(requests(), ElementsAre(Command::Login, Command::Request293));
    EXPECT_EQ(server.lastPayload(Command::Request293),
              Writer().byte(5).int16(1).int16(11).int32(table.settings.id).bytes());
    engine::Node* after = OGame::getInstance()->getBoard()->getLayer();
    EXPECT_THAT(BoardScreen::getInstance()->getChildren(), ElementsAre(after));
    EXPECT_NE(after, before.get());
    EXPECT_TRUE(after->isRunning());
    EXPECT_FALSE(showsSpinner());
}

TEST_F(Reconnect, RestoringTheWindowAtATableAsksForItsStateOrLogsInAgain) {
    enterBareTable();
    minimise();
    wait(1);
    restore();
    EXPECT_THAT(requests(), ElementsAre(Command::BoardResumeData, Command::BoardResume));

    server.clearRequests();
    minimise();
    dropLink();
    wait(1);
    EXPECT_EQ(server.link().connections(), 1);
    restore();
    wait(1);
    EXPECT_THAT(requests(), ElementsAre(Command::Login, Command::Request293));
    EXPECT_EQ(screen(), Screen::Board);
}

}  // namespace
}  // namespace kovrane

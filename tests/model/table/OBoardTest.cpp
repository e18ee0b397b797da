#include "model/OBoard.h"

#include "protocol/Ongvit.h"
#include "tests/support/BoardTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRival = 8;

struct EmptyScene : engine::Node {
    explicit EmptyScene(OBoard&) {}
};

class OBoardTest : public BoardTest {
protected:
    OBoardTest() : BoardTest(GameType::Tlmn) {
        GameRegistry::getInstance()->add<OBoard, EmptyScene>(GameType::Tlmn);
    }

    static OPlayerInfo& user() { return *OPlayerInfo::getInstance(); }
    static void changeSettings(int kind, int moneyKind, int stake) {
        receive(Command::BoardSettings, Byte{kind}, Byte{4}, Byte{moneyKind}, Int32{stake}, Int16{90}, "");
    }
    // The message without its last byte.
    static bool receiveCut(Command command, const DataOutChim& payload) {
        const engine::Data& bytes = payload.getBytes();
        return receive(command, RawBytes{std::span(bytes).first(bytes.size() - 1)});
    }
};

TEST_F(OBoardTest, ASnapshotMakesTheBoardAndShowsItsScene) {
    table.roomId = 20;
    table.state = BoardState::Playing;
    table.currentUserId = kRival;
    table.countdown = 12;
    enter({{kRival, 1}, {kMe, 3}});

    EXPECT_EQ(Stage::getInstance()->getScreen(), Screen::Board);
    EXPECT_EQ(board().getLayer()->getParent(), rootLayer());
    EXPECT_EQ(board().getShortTitle(), "P10 - B3");
    EXPECT_EQ(board().getMySeat(), 3);
    EXPECT_EQ(board().getPlayerBySeat(1)->name, "user8");
    EXPECT_EQ(board().getPlayerById(kRival)->turnSeconds, 12);
    EXPECT_EQ(board().getOwnPlayer()->turnSeconds, 20);
    EXPECT_EQ(remainingTurnSeconds(75, 12), 27);
    EXPECT_EQ(remainingTurnSeconds(0, 12), 0);
}

TEST_F(OBoardTest, ASnapshotThatIsCutOrOfAnUnknownGameLeavesTheTableAlone) {
    enter({{kMe, 1}});
    const OBoard* first = &board();

    receiveCut(Command::BoardEntered, snapshot({{kMe, 2}}));
    table.type = GameType{8};
    enter({});

    EXPECT_EQ(&board(), first);
    EXPECT_EQ(OGame::getInstance()->gameType, GameType::Tlmn);
}

TEST_F(OBoardTest, AGameTakesTheTableAndItsPlayersThroughTheirStates) {
    table.turnSeconds = 90;
    enter({{kMe, 1}, {kRival, 2}, {9, 3}});
    const OPlayer& me = *board().getOwnPlayer();

    startGame({kRival, {}, {{404, {1, 2, 3}}, {kMe, {4}}, {kRival, {}}}});
    EXPECT_EQ(board().state, BoardState::Playing);
    EXPECT_EQ(me.playState, PlayState::Playing);
    EXPECT_THAT(me.cardData, ElementsAre(4));
    EXPECT_EQ(board().getPlayerById(9)->playState, PlayState::Waiting);

    endGame({1, {}, {{kMe, 4900, -100, 2}, {kRival, 5100, 100, 1}}});
    EXPECT_EQ(board().state, BoardState::Result);
    EXPECT_EQ(me.playState, PlayState::Result);
    EXPECT_EQ(user().money, 4900);
    EXPECT_TRUE(played(PathId{940}));

    newRound();
    EXPECT_EQ(board().state, BoardState::Waiting);
    EXPECT_EQ(board().countdown, 60);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(OBoardTest, ACutMessageChangesNeitherMoneyNorSeats) {
    enter({{kMe, 1}});
    startGame({kMe, {}, {{kMe, {}}}});

    receiveCut(Command::GameEnd, encode(GameResult{1, {}, {{kMe, 1, -1, 2}, {kRival, 9, 1, 1, {5}}}}));
    receiveCut(Command::PlayerSatDown, DataOutChim::of(Int32{kRival}, record({kRival, 2})));
    receiveCut(Command::PlayerLeftSeat, DataOutChim::of(Int32{kMe}, Int32{0}));

    EXPECT_TRUE(board().isPlaying());
    EXPECT_EQ(user().money, kMyMoney);
    EXPECT_EQ(board().ownerId, 0);
    ASSERT_EQ(board().players.size(), 1u);
    EXPECT_EQ(board().getOwnPlayer()->money, kMyMoney);
}

TEST_F(OBoardTest, ANewcomerReplacesWhoeverHeldTheSeatOrTheId) {
    enter({{kRival, 1}, {9, 2}});
    sit({kRival, 2});

    ASSERT_EQ(board().players.size(), 1u);
    EXPECT_EQ(board().getPlayerBySeat(2)->userId, kRival);
}

TEST_F(OBoardTest, SittingNeedsTheRequiredMoneyOfTheTablesKind) {
    Ongvit::getInstance()->gameList = {
        {.gameType = GameType::Tlmn, .requiredFactor0 = 50, .requiredFactor1 = 2}};
    EXPECT_EQ(requiredMoney(GameType::Tlmn, 0, 100'000'000), 5'000'000'000);
    EXPECT_EQ(requiredMoney(GameType::Sam, 0, 100), 100);

    table.moneyKind = 1;
    enter({});
    user().secondMoney = 199;
    board().requestSit(2);
    EXPECT_TRUE(shows(TextId{701}));
    user().secondMoney = 200;
    board().requestSit(2);
    EXPECT_THAT(sent(), ElementsAre(request(Command::SitDown, Byte{2})));
}

TEST_F(OBoardTest, APlayerWhoCannotPayTheStakeIsStoodUp) {
    enter({{.userId = kMe, .seat = 1, .money = 100}});
    board().getOwnPlayer()->requestReady();
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::Ready)));

    endGame({1, {}, {{kMe, 99, -1, 2}}});
    newRound();
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::StandUp)));
    EXPECT_TRUE(shows(TextId{700}));
}

TEST_F(OBoardTest, NewSettingsAreCheckedAgainstTheBalanceThatTheTablePlaysFor) {
    table.ownerId = kRival;
    enter({{kMe, 1, PlayState::Ready}, {kRival, 2}});

    changeSettings(3, 0, 200);
    EXPECT_EQ(board().stake, 200);
    EXPECT_EQ(board().getOwnPlayer()->playState, PlayState::Ready);

    changeSettings(1, 0, kMyMoney);
    EXPECT_EQ(board().getOwnPlayer()->playState, PlayState::Waiting);
    EXPECT_TRUE(showsText("user8"));
    EXPECT_THAT(sent(), IsEmpty());

    changeSettings(1, 1, 200);
    EXPECT_THAT(sent(), ElementsAre(request(Command::StandUp)));
}

TEST_F(OBoardTest, OnlyThosePresentBecomeViewers) {
    enter({});
    receive(Command::PlayerEnteredBoard, Int32{kRival}, record({kRival, 1}));
    for (const int userId : {kRival, kRival, 404}) receive(Command::ViewerJoined, Int32{userId});
    EXPECT_THAT(board().viewers, ElementsAre(kRival));

    receive(Command::ViewerLeft, Int32{kRival});
    EXPECT_THAT(board().viewers, IsEmpty());
    EXPECT_NE(board().getPlayerInBoard(kRival), nullptr);
}

TEST_F(OBoardTest, EveryWayOutDropsTheBoard) {
    const std::vector<std::tuple<Command, DataOutChim, Screen>> exits{
        {Command::RoomList, DataOutChim::of(Byte{5}, "game", Byte{0}), Screen::Room},
        {Command::RoomExit, DataOutChim::of(Int32{kMe}), Screen::Hall},
        {Command::LoggedOutAtBoard, {}, Screen::Login},
    };
    for (const auto& [command, payload, screen] : exits) {
        enter({{kMe, 1}});
        receive(command, payload);
        EXPECT_EQ(OGame::getInstance()->getBoard(), nullptr);
        EXPECT_EQ(Stage::getInstance()->getScreen(), screen);
        EXPECT_TRUE(receive(Command::NewRound, Int32{0}));
    }
    EXPECT_EQ(user().userId, 0);
}

}  // namespace
}  // namespace kovrane

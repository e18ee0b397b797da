#include "model/ORoom.h"

#include "model/LobbyView.h"
#include "tests/support/BoardTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

struct RecordingView : LobbyView {
    void destroyScreens() override { calls.push_back("destroy"); }
    void refreshRoom() override { calls.push_back("room"); }
    void refreshBoardItem(std::int32_t boardId) override {
        calls.push_back("row " + std::to_string(boardId));
    }

    std::vector<std::string> calls;
};

class ORoomTest : public BoardTest {
protected:
    ORoomTest() : BoardTest(GameType::Tlmn) {
        Stage::getInstance()->showRoom();
        receiveBoards(2, {11, 12});
    }

    static ORoom& room() { return *ORoom::getInstance(); }
    static void receiveBoards(int claimedCount, const std::vector<int>& boardIds) {
        auto list =
            DataOutChim::of(Byte{5}, "zone", Int16{1}, "room", Int16{13}, "title", Int16{claimedCount});
        for (const int id : boardIds) {
            list.write(Int32{id}, "", "", Byte{0}, Int32{100}, Byte{0}, Byte{4}, Byte{id}, Byte{0}, Byte{0});
        }
        receive(Command::BoardList, list);
    }

    RecordingView& view = LobbyView::install<RecordingView>();
};

TEST_F(ORoomTest, NewsOfOneTableRefreshesOnlyItsRowAndOnlyOnTheRoomScreen) {
    receive(Command::RoomBoardPlayerAdded, Int32{12}, Int32{1}, Int32{8}, "name", Int32{0}, Byte{1});
    receive(Command::RoomBoardUpdated, Int32{11}, Byte{2}, Byte{1}, Int32{500}, "secret");
    receive(Command::RoomBoardUpdated, Int32{404}, Byte{2}, Byte{1}, Int32{500}, "");
    EXPECT_EQ(room().findBoard(12)->players.size(), 1u);
    EXPECT_EQ(room().findBoard(11)->stake, 500);
    EXPECT_EQ(room().findBoard(11)->password, "secret");

    Stage::getInstance()->showHall();
    receive(Command::RoomBoardValueUpdated, Int32{12}, Int32{8});
    EXPECT_TRUE(room().findBoard(12)->players.empty());
    EXPECT_THAT(view.calls, ElementsAre("room", "row 12", "row 11"));
}

TEST_F(ORoomTest, AListThatPromisesMoreThanItHoldsIsIgnored) {
    receiveBoards(32767, {21});
    receive(Command::RoomBoardUpdated, Int32{11}, Byte{2}, Byte{1});

    EXPECT_EQ(room().boards.size(), 2u);
    EXPECT_EQ(room().findBoard(11)->maxPlayers, 4);
}

TEST_F(ORoomTest, ALogoutInTheHallForgetsTheRoomToo) {
    receive(Command::LoggedOutInHall);

    EXPECT_TRUE(room().boards.empty());
    EXPECT_EQ(view.calls.back(), "destroy");
}

}  // namespace
}  // namespace kovrane

#include "core/RText.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "scenes/BoardItem2.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using standin::Writer;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr PathId kCasualButton{189};
constexpr PathId kExpertButton{190};
constexpr PathId kEnterButton{107};
constexpr PathId kPlayNowButton{188};
constexpr TextId kRoomIsFull{346};
constexpr TextId kWrongPassword{699};

constexpr int kLockedTable = 5;

// In the first room of Sam, whose seats take 20 stakes of the first balance or 10 of the second.
class RoomJourney : public Journey {
protected:
    RoomJourney() {
        server.mute(Command::JoinBoard);
        enterRoom(GameType::Sam);
        wait(2);
    }

    static int tableId(int number) { return 71100 + number; }
    static std::vector<BoardItem2*> rows() { return visibleNodes<BoardItem2>(); }

    static std::vector<int> tableNumbers() {
        std::vector<int> numbers;
        for (const BoardItem2* row : rows()) numbers.push_back(row->getBoard().number);
        return numbers;
    }

    static BoardItem2* row(int number) {
        for (BoardItem2* candidate : rows()) {
            if (candidate->getBoard().number == number) return candidate;
        }
        throw std::runtime_error("no such table");
    }

    static Vec2 placeOf(int number) { return worldBox(row(number)).center(); }

    static std::vector<std::string> cells(int number) {
        std::vector<std::string> texts;
        for (engine::Node* child : row(number)->getChildren()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }

    void chooseRoom(PathId dropDownButton, const char* name, float scroll = 0) {
        tap(dropDownButton);
        if (scroll > 0) dragTo({720, 70}, {720, 70 + scroll});
        wait(1);
        snapshot("room_list");
        // The button's caption is a picture, so only the list has the name as a text.
        tap(name);
    }
};

TEST_F(RoomJourney, ListsOccupiedTablesFirstByStakeEachWithItsOwnMinimum) {
    snapshot("room");
    EXPECT_THAT(tableNumbers(), ElementsAre(1, 2, 3, 5, 4, 6, 7, 8, 9));
    EXPECT_THAT(cells(1), IsSupersetOf({"1.000", "20.000", "3/4"}));
    EXPECT_THAT(cells(4), IsSupersetOf({"200", "2.000"}));
    EXPECT_THAT(cells(5), IsSupersetOf({"200", "4.000"}));

    chooseRoom(kCasualButton, "Expert");
    EXPECT_THAT(tableNumbers(), ElementsAre(6, 5, 4, 2, 3, 1, 9, 8, 7));
}

TEST_F(RoomJourney, NewsOfATableChangesItsRowInPlace) {
    const std::vector<int> order = tableNumbers();
    server.push(Command::RoomBoardValueUpdated,
                Writer().int32(tableId(1)).int32(row(1)->getBoard().players.front().userId));
    server.push(Command::RoomBoardUpdated,
                Writer().int32(tableId(6)).byte(2).byte(0).int32(2'000'000'000).string("x"));
    settle();
    EXPECT_THAT(cells(1), IsSupersetOf({"2/4"}));
    EXPECT_THAT(cells(6), IsSupersetOf({"2.000.000.000", "40.000.000.000", "1/2"}));
    EXPECT_EQ(count(PathId::Lock), 2u);
    EXPECT_EQ(tableNumbers(), order);
}

TEST_F(RoomJourney, ADragScrollsAndAClickJoins) {
    const Vec2 before = placeOf(4);
    dragTo(before, before + Vec2{0, 60});
    wait(1);
    EXPECT_GT(placeOf(4).y, before.y + 50);
    EXPECT_FALSE(server.received(Command::JoinBoard));

    // The first row now lies hidden under the heading.
    tapAt(placeOf(1));
    EXPECT_FALSE(server.received(Command::JoinBoard));
    tapAt(placeOf(8));
    EXPECT_EQ(server.lastPayload(Command::JoinBoard), Writer().int32(tableId(8)).bytes());

    server.mute(Command::Request37);
    tap(kPlayNowButton);
    EXPECT_TRUE(server.received(Command::Request37));
}

TEST_F(RoomJourney, TheWheelScrollsTheTables) {
    const Vec2 before = placeOf(4);
    turnWheel(before, -1);
    EXPECT_GT(placeOf(4).y, before.y + 40);
    turnWheel(before, 1);
    EXPECT_EQ(placeOf(4), before);
}

TEST_F(RoomJourney, AnOpenRoomListLeavesTheTablesBesideItWithinReach) {
    tap(kCasualButton);
    ASSERT_TRUE(shows("Expert"));
    tapAt(placeOf(2));
    EXPECT_EQ(server.lastPayload(Command::JoinBoard), Writer().int32(tableId(2)).bytes());
    EXPECT_TRUE(shows("Expert"));
}

// The list lies over the room like a popup, and goes first.
TEST_F(RoomJourney, EscapeClosesAnOpenRoomListBeforeItLeavesTheRoom) {
    tap(kCasualButton);
    ASSERT_TRUE(shows("Expert"));
    pressEscape();
    EXPECT_FALSE(shows("Expert"));
    EXPECT_FALSE(server.received(Command::LeaveRoom));
    pressEscape();
    EXPECT_TRUE(server.received(Command::LeaveRoom));
}

TEST_F(RoomJourney, EscapeClosesThePasswordBoxAndReturnInItEnters) {
    tapAt(placeOf(kLockedTable));
    pressEscape();
    EXPECT_FALSE(shows(kEnterButton));
    EXPECT_EQ(screen(), Screen::Room);
    EXPECT_FALSE(server.received(Command::LeaveRoom));

    tapAt(placeOf(kLockedTable));
    key(engine::Key::Tab);
    type(standin::Lobby::kTablePassword);
    pressKey(engine::Key::Return);
    EXPECT_EQ(server.lastPayload(Command::JoinBoard), Writer().int32(tableId(kLockedTable)).bytes());
}

TEST_F(RoomJourney, ALockedTableIsJoinedOnlyWithItsPassword) {
    tapAt(placeOf(kLockedTable));
    fillIn(TextId::Password, "4321");
    EXPECT_FALSE(shows("4321"));
    snapshot("room_password");
    tap(kEnterButton);
    EXPECT_EQ(message(), getText(kWrongPassword));
    confirmMessage();
    EXPECT_FALSE(server.received(Command::JoinBoard));

    tapAt(placeOf(kLockedTable));
    EXPECT_EQ(visibleNodes<engine::EditBox>().at(0)->getText(), "");
    fillIn(TextId::Password, standin::Lobby::kTablePassword);
    tap(kEnterButton);
    EXPECT_EQ(server.lastPayload(Command::JoinBoard), Writer().int32(tableId(kLockedTable)).bytes());
    EXPECT_FALSE(shows(kEnterButton));
}

TEST_F(RoomJourney, ChangesRoomsWithinAZoneAndAcrossZones) {
    chooseRoom(kCasualButton, "Casual");
    EXPECT_FALSE(server.received(Command::ChangeRoom));

    chooseRoom(kCasualButton, "Expert");
    EXPECT_EQ(server.lastPayload(Command::ChangeRoom), Writer().int16(12).bytes());
    EXPECT_FALSE(shows("VIP"));
    EXPECT_FALSE(shows(kCasualButton));
    EXPECT_FALSE(showsSpinner());

    chooseRoom(kExpertButton, "Festival", 110);
    EXPECT_EQ(message(), getText(kRoomIsFull));
    confirmMessage();
    EXPECT_FALSE(server.received(Command::EnterRoom));

    chooseRoom(kExpertButton, "Teahouse", 110);
    EXPECT_EQ(server.lastPayload(Command::EnterRoom), Writer().int16(2).int16(21).bytes());
    EXPECT_TRUE(shows(kCasualButton));
    EXPECT_FALSE(server.received(Command::JoinBoard));
}

TEST_F(RoomJourney, ShowsNoTablesOfTheLastGameWhileTheNextListIsOnItsWay) {
    pressEscape();
    server.answerWith(Command::SelectGame, Command::RoomList, Writer().byte(5).string("Tien Len").byte(0));
    wait(1);
    tap(PathId{489});
    ASSERT_EQ(screen(), Screen::Room);
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace kovrane

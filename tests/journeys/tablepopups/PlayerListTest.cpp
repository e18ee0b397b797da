#include "scenes/RoomScreen.h"
#include "standin/Player.h"
#include "tests/journeys/support/Journey.h"
#include "ui/Placement.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

using standin::regular;

constexpr PathId kNextButton{183};

// No screen shows the room's list, so the test does.
TEST_F(Journey, TheRoomsPlayerListPagesAndHidesTheSelectedPlayersMoney) {
    enterRoom(GameType::Tlmn);
    standin::Writer players;
    players.int16(12);
    for (int index = 0; index < 12; ++index)
        players.raw(listRecord(regular(index), standin::MoneyKind::First));
    server.push(Command::RoomPlayerList, players);
    settle();
    EXPECT_FALSE(shows(regular(0).fullName));

    PlayerInRoomList& list = RoomScreen::getInstance()->getPlayerList();
    auto* holder = make<LayerPopup>();
    holder->addChild(&list);
    holder->show(true);
    EXPECT_EQ(list.getRows().size(), 11u);

    const auto showsMoney = [](int index) { return shows(Utils::formatMoney(regular(index).money)); };
    tap(regular(1).fullName);
    snapshot("players-in-room");
    EXPECT_FALSE(showsMoney(1));
    tap(regular(2).fullName);
    EXPECT_TRUE(showsMoney(1));
    EXPECT_FALSE(showsMoney(2));

    list.getScrollView()->setContentOffset({});
    for (int click = 0; click < 2; ++click) {
        tap(kNextButton);
        EXPECT_EQ(list.getRows().size(), 3u);
        EXPECT_TRUE(shows(regular(11).fullName));
    }
}

}  // namespace

}  // namespace kovrane

#include "model/GameRegistry.h"
#include "model/OGame.h"
#include "standin/table/Table.h"
#include "tests/games/table/SampleGame.h"
#include "tests/journeys/support/Journey.h"
#include "ui/ButtonSeat.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

using TableVisit = Journey;

sample::Board& board() {
    return static_cast<sample::Board&>(*OGame::getInstance()->getBoard());
}

TEST_F(TableVisit, SitsPlaysThroughADroppedLinkAndLeavesAfterTheGame) {
    GameRegistry::getInstance()->add<sample::Board, sample::Scene>(GameType::Tlmn);
    standin::Table& table = scriptTable(GameType::Tlmn);
    standin::Seat& rival = table.seatRegular(1);
    enterTable(table);
    tap(ButtonSeat::kSeatImage, 1);
    tap(PathId::ReadyButton);
    ASSERT_NE(table.userSeat(), nullptr);
    EXPECT_EQ(table.userSeat()->number, 3);
    EXPECT_EQ(table.userSeat()->state, standin::SeatState::Ready);

    table.userSeat()->data = {2, 8, 9};
    table.start(rival.userId());
    wait(0.3f);
    const WeakPtr<OBoard> before = &board();
    dropLink();
    ASSERT_TRUE(waitUntil([&] { return !before; }, 30));
    EXPECT_THAT(board().ownPlayer()->hand, ElementsAre(8, 9));

    tap(PathId::BackButton);
    confirmMessage();
    EXPECT_EQ(screen(), Screen::Board);
    table.finish(1);
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Room; }));
}

}  // namespace
}  // namespace kovrane

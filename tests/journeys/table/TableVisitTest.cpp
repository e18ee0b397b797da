#include "engine/ClippingNode.h"
#include "model/GameRegistry.h"
#include "model/OBoard.h"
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

TEST_F(TableVisit, LeavingLetsGoOfTheTableAndItsScene) {
    standin::Table& table = scriptTable(GameType::Tlmn);
    table.seatRegular(1);
    enterTable(table);
    const WeakPtr<OBoard> left = OGame::getInstance()->getBoard();
    const WeakPtr<engine::Node> scene = left.get()->getLayer();
    ASSERT_TRUE(scene);

    tap(PathId::BackButton);
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Room; }));
    wait(1);
    EXPECT_FALSE(left);
    EXPECT_FALSE(scene);
}

TEST_F(TableVisit, ASeatShowsItsPlayersPhotoAndNotThatOfTheOneBefore) {
    const auto photos = [] {
        return std::ranges::count_if(visibleNodes<engine::Sprite>(), [](const engine::Sprite* sprite) {
            return dynamic_cast<const engine::ClippingNode*>(sprite->getParent()) != nullptr;
        });
    };
    GameRegistry::getInstance()->add<sample::Board, sample::Scene>(GameType::Tlmn);
    standin::Table& table = scriptTable(GameType::Tlmn);
    table.seatRegular(2).player->avatarId = 100'000'001;
    enterTable(table);
    EXPECT_TRUE(waitUntil([&] { return photos() == 1; }));
    snapshot("seat-photo");

    OPlayer& seated = *board().getPlayerBySeat(2);
    seated.avatarId = 3;
    seated.showInfo();
    wait(0.5f);
    EXPECT_EQ(photos(), 0);
}

}  // namespace
}  // namespace kovrane

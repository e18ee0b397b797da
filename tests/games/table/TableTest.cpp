#include "engine/LabelAtlas.h"
#include "games/table/SeatMenu.h"
#include "games/table/TableMenu.h"
#include "tests/games/table/SampleGame.h"
#include "tests/support/BoardTest.h"
#include "ui/ButtonSeat.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int kRival = 8;
constexpr int kThird = 9;

constexpr PathId kInviteButton{198};
constexpr PathId kRequest241Button{199};
constexpr PathId kProfileButton{200};
constexpr PathId kRequest279Button{201};
constexpr PathId kStandUpButton{203};

class TableTest : public BoardTest {
protected:
    TableTest() : BoardTest(GameType::Tlmn) {
        GameRegistry::getInstance()->add<sample::Board, sample::Scene>(GameType::Tlmn);
    }
    ~TableTest() override { EXPECT_THAT(missing(), IsEmpty()); }

    static sample::Board& game() { return board<sample::Board>(); }
    static sample::Player& player(int userId) { return *game().findPlayer<sample::Player>(userId); }

    // Clicks the topmost picture of that id.
    static void tap(PathId image) {
        const auto sprites = visibleSprites();
        const auto sprite = std::find_if(sprites.rbegin(), sprites.rend(), [image](const auto& shown) {
            return shown.name == imagePath(image);
        });
        ASSERT_NE(sprite, sprites.rend()) << getPath(image);
        click(sprite->box.center());
        step();
    }

    void dealThreeHands() {
        enter({{kMe, 1}, {kRival, 2}, {kThird, 3}});
        startGame({kMe, {}, {{kMe, {3, 8, 9, 30}}, {kRival, {3, 255, 255, 255}}, {kThird, {2, 255, 255}}}});
    }
    static void rivalWins() {
        endGame({1, {}, {{kMe, 4700, -300, 2, {1, 30}}, {kRival, 5300, 300, 1, {0}}}});
    }
    static std::vector<std::string> amounts() {
        std::vector<std::string> shown;
        for (const auto* figure : visibleNodes<engine::LabelAtlas>()) shown.push_back(figure->getString());
        return shown;
    }
};

TEST_F(TableTest, SittingDownTurnsTheTableAndOffersReady) {
    table.seatCount = 2;
    enter({{kRival, 1}, {kThird, 5}});
    EXPECT_FALSE(game().isSeated(kThird)) << "there is no seat 5";
    EXPECT_FALSE(shows(PathId::ReadyButton));

    const auto sitButtons = visibleNodes<ButtonSeat>();
    ASSERT_THAT(sitButtons, SizeIs(1));
    click(sitButtons[0]);
    sit({kMe, 3});
    EXPECT_EQ(player(kMe).position(), 0);
    EXPECT_EQ(player(kRival).position(), 2);
    EXPECT_THAT(visibleNodes<ButtonSeat>(), IsEmpty());
    EXPECT_FALSE(shows(kInviteButton));

    tap(PathId::ReadyButton);
    step(30);
    leaveSeat(kRival);
    tap(kInviteButton);
    EXPECT_THAT(sent(), ElementsAre(request(Command::SitDown, Byte{3}), request(Command::Ready),
                                    request(Command::Request82)));
}

TEST_F(TableTest, AnIgnoredReadyButtonStandsTheUserUpAndTheOwnerLater) {
    for (const auto& [ownerId, seconds] : {std::pair{kRival, 10}, {kMe, 20}}) {
        table.ownerId = ownerId;
        enter({{kMe, 1}, {kRival, 2}});
        EXPECT_EQ(shows(PathId::SetUpButton), ownerId == kMe);
        EXPECT_TRUE(showsText("(" + std::to_string(seconds) + ")"));
        step(static_cast<float>(seconds) + 0.5f);
        EXPECT_TRUE(showsText("(0)"));
        EXPECT_THAT(sent(), IsEmpty());
        step(1);
        EXPECT_THAT(takeSent(), ElementsAre(request(Command::StandUp)));
    }
}

TEST_F(TableTest, NewSettingsInTheMiddleOfAGameStartNoReadyCountdown) {
    dealThreeHands();
    step(2);
    receive(Command::BoardSettings, Byte{3}, Byte{4}, Byte{0}, Int32{2500}, Int16{20}, "");
    step(12);

    EXPECT_TRUE(showsText("2.500"));
    EXPECT_TRUE(player(kMe).panel().isCountingDown());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TableTest, CardsArriveLapByLapAndTheTurnStartsWhenTheLastHasLeft) {
    dealThreeHands();
    EXPECT_THAT(player(kMe).hand, IsEmpty());
    step(0.5f);
    EXPECT_THAT(player(kMe).hand, ElementsAre(8));
    EXPECT_THAT(player(kRival).hand, ElementsAre(-1));
    EXPECT_THAT(player(kThird).hand, IsEmpty());
    EXPECT_FALSE(player(kMe).panel().isCountingDown());

    step(0.2f);
    EXPECT_TRUE(player(kMe).panel().isCountingDown());
    step(0.3f);
    EXPECT_THAT(player(kMe).hand, ElementsAre(8, 9, 30));
    EXPECT_EQ(player(kRival).row().getChildrenCount(), 3);
}

TEST_F(TableTest, AMoveDuringTheDealFindsWholeHands) {
    dealThreeHands();
    step(0.2f);
    receive(Command::GameActionUpdate, Int32{kMe}, Byte{sample::kTurn}, Int16{5}, Int32{kRival});
    EXPECT_THAT(player(kMe).hand, IsEmpty()) << "the body is longer than the message";

    act(kMe, sample::kTurn, Int32{kRival});
    EXPECT_THAT(player(kMe).hand, ElementsAre(8, 9, 30));
    step(2);
    EXPECT_EQ(player(kMe).row().getChildrenCount(), 3);
    EXPECT_EQ(game().finishedDeals, 1);
    EXPECT_TRUE(player(kRival).panel().isCountingDown());
}

TEST_F(TableTest, ALeaverTakesTheSeatsCardsAndMenuAlong) {
    dealThreeHands();
    step(0.2f);
    click(&player(kRival).panel());
    tap(kRequest279Button);
    leaveSeat(kRival);
    sit({10, 2});
    step(2);
    tap(PathId::OkButton);

    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(visibleNodes<SeatMenu>(), IsEmpty());
    EXPECT_EQ(player(10).row().getChildrenCount(), 0);
    EXPECT_THAT(player(kMe).hand, ElementsAre(8, 9, 30));
    EXPECT_THAT(player(kThird).hand, SizeIs(2));
}

TEST_F(TableTest, TheEndOfAGameCallsItsDealOff) {
    dealThreeHands();
    step(0.2f);
    rivalWins();
    step(2);

    EXPECT_EQ(game().finishedDeals, 0);
    EXPECT_THAT(player(kMe).hand, ElementsAre(30));
}

TEST_F(TableTest, TheLoserPaysTheWinnerAndTheNextRoundClearsTheResult) {
    dealThreeHands();
    step(2);
    leaveSeat(kThird);
    rivalWins();
    EXPECT_FALSE(player(kMe).panel().isCountingDown());
    EXPECT_THAT(amounts(), IsEmpty());

    step(1.3f);
    EXPECT_THAT(visibleNodes<MoveTrip>(), SizeIs(2));
    EXPECT_THAT(amounts(), UnorderedElementsAre("-300", "+300"));

    newRound();
    EXPECT_THAT(amounts(), IsEmpty());
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_TRUE(showsText("4.700"));
    EXPECT_TRUE(shows(PathId::ReadyButton));
}

TEST_F(TableTest, AWinnerWhoLeavesAtOnceIsPaidNothing) {
    dealThreeHands();
    rivalWins();
    leaveSeat(kRival);
    step(1.3f);

    EXPECT_THAT(visibleNodes<MoveTrip>(), IsEmpty());
    EXPECT_THAT(amounts(), testing::Contains("-300"));
}

TEST_F(TableTest, LeavingAndStandingUpWaitForTheEndOfTheGame) {
    dealThreeHands();
    tap(PathId::BackButton);
    tap(PathId::OkButton);
    EXPECT_THAT(sent(), IsEmpty());
    rivalWins();
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::LeaveBoardAsPlayer)));

    // The game ends while the question is open.
    newRound();
    startGame({kMe, {}, {{kMe, {}}}});
    tap(PathId::SettingsButton);
    tap(kStandUpButton);
    EXPECT_THAT(visibleNodes<TableMenu>(), IsEmpty());
    rivalWins();
    EXPECT_THAT(sent(), IsEmpty());
    tap(PathId::OkButton);
    EXPECT_THAT(sent(), ElementsAre(request(Command::StandUp)));
}

TEST_F(TableTest, TheOwnersSeatMenuSendsItsThreeRequests) {
    table.ownerId = kMe;
    enter({{kMe, 1}, {kRival, 2}, {kThird, 4}});
    click(&player(kThird).panel());
    for (const PathId entry : {kProfileButton, kRequest241Button, kRequest279Button}) {
        click(&player(kRival).panel());
        ASSERT_THAT(visibleNodes<SeatMenu>(), SizeIs(1));
        tap(entry);
    }
    tap(PathId::OkButton);
    EXPECT_THAT(sent(), ElementsAre(request(Command::GetPlayerDetail, Int32{kRival}),
                                    request(Command::Request241, Int32{kRival}),
                                    request(Command::Request279, Int32{kRival}, "user8")));

    click(&player(kRival).panel());
    EXPECT_FALSE(shows(kRequest279Button));
}

TEST_F(TableTest, EscapeClosesAnOpenMenuAndDoesNothingElse) {
    enter({{kMe, 1}, {kRival, 2}});
    const auto menusOpen = [] { return visibleNodes<SeatMenu>().size() + visibleNodes<TableMenu>().size(); };
    for (const std::function<void()>& open : std::initializer_list<std::function<void()>>{
             [this] { click(&player(kRival).panel()); }, [] { tap(PathId::SettingsButton); }}) {
        open();
        ASSERT_EQ(menusOpen(), 1u);
        key(engine::Key::Escape);
        step();
        EXPECT_EQ(menusOpen(), 0u);
    }
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TableTest, ASnapshotOfARunningGameResumesTheRingUntilItRunsOut) {
    table.state = BoardState::Playing;
    table.currentUserId = kRival;
    table.countdown = 5;
    enter({{kMe, 1, PlayState::Playing, {2, 8, 9}}, {kRival, 2, PlayState::Playing}});
    EXPECT_EQ(player(kMe).row().getChildrenCount(), 2);

    step(4.9f);
    EXPECT_TRUE(player(kRival).panel().isCountingDown());
    step(0.2f);
    EXPECT_FALSE(player(kRival).panel().isCountingDown());
    EXPECT_FALSE(shows(PathId::ReadyButton));
}

TEST_F(TableTest, BubblesAndEmotionsShowAtTheSeatAndGoAgain) {
    enter({{kMe, 1}, {kRival, 2}});
    player(kRival).showChat("one two three four five six seven tếch");
    receive(Command::PlayerEmotion, Int32{kRival}, Byte{2});
    const auto bubbles = visibleNodes<ChatPopup>();
    ASSERT_THAT(bubbles, SizeIs(1));
    EXPECT_FLOAT_EQ(bubbles[0]->getBoundingBox().getMaxX(), sample::kSeats[1].panel.x);
    EXPECT_TRUE(showsText("t..."));
    EXPECT_TRUE(shows(PathId::FirstEmotion + 1));

    step(3.1f);
    EXPECT_THAT(visibleNodes<ChatPopup>(), IsEmpty());
    EXPECT_FALSE(shows(PathId::FirstEmotion + 1));
    player(kRival).showChat("again");
    EXPECT_TRUE(showsText("again"));
}

TEST_F(TableTest, ATableThatWasLeftInMidDealIsFreedAndSendsNothing) {
    dealThreeHands();
    step(0.2f);
    const WeakPtr<OBoard> left = &game();
    const WeakPtr<OPlayer> me = &player(kMe);
    receive(Command::RoomList, Byte{5}, "game", Byte{0});
    step(30);

    EXPECT_FALSE(left);
    EXPECT_FALSE(me);
    EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace kovrane

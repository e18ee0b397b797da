#include "engine/LabelAtlas.h"
#include "games/betting/TurnBoard.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/support/BettingJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTurn = 0;
constexpr int kCall = 1;
constexpr int kRaise = 2;
constexpr int kAllIn = 3;
constexpr int kFold = 4;
constexpr PathId kProfileEntry{200};

// The user sits on seat 1 and plays for 100 against seats 2 and 4, or against whom the hand names.
class LiengJourney : public BettingJourney {
protected:
    void setRecord(int number, const Bytes& cards, int points = -1, bool plays = true) {
        Writer record;
        record.byte(plays)
            .byte(plays)
            .byte(0)
            .byte(points)
            .int32(bets_[number])
            .int32(table().money(seat(number)));
        seat(number).data = record.raw(counted(cards));
    }

    void startHand(int firstSeat, std::initializer_list<int> opponents = {2, 4}) {
        enterTable(arrangeTable(GameType::Lieng, 1, opponents));
        std::vector<int> players{1};
        players.insert(players.end(), opponents);
        for (const int number : players) {
            bets_[number] = -table().credit(seat(number), -100);
            setRecord(number, number == 1 ? Bytes{8, 21, 59} : Bytes(3, kHidden));
        }
        table().start(idAt(firstSeat));
        settle();
    }

    void dealHand(int firstSeat) {
        startHand(firstSeat);
        wait(1);
        waitForDeal(9);
    }

    // The user takes a third of the pot, seat 2 the rest, and seat 4 loses.
    void showDownAPotOf900() {
        dealHand(1);
        setResult(1, 2, 300, {8, 21, 59}, 8);
        setResult(2, 1, 600, {44, 48, 52}, 12);
        setResult(4, 0, 0, {9, 13, 30}, 2);
        finish(kEndByShowdown, 900);
    }

    void setResult(int number, int place, int winnings, const Bytes& cards, int points) {
        table().credit(seat(number), winnings);
        seat(number).result = place;
        setRecord(number, cards, points);
    }

    void finish(int endKind, int pot) {
        table().finish(endKind, Writer().number(0).int32(pot));
        settle();
    }

    std::map<int, int> bets_;
};

TEST_F(LiengJourney, DealsAfterASecondAndSendsTheRaiseThatTheSliderShows) {
    startHand(4);
    wait(0.6f);
    EXPECT_THAT(shownCards(CardSet::Small), IsEmpty());
    EXPECT_EQ(betText(2), "100");
    wait(0.7f);
    snapshot("lieng_deal");
    waitForDeal(9);
    EXPECT_THAT(cardsAt(1), ElementsAre(8, 21, 59));
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, -1, -1));
    EXPECT_THAT(seatsWithRing(), ElementsAre(4));
    EXPECT_THAT(offeredMoves(), IsEmpty());

    reportBet(4, kRaise, 300, 1);
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    EXPECT_EQ(offeredMoves().size(), 4U);
    EXPECT_THAT(ownCardsUnderTheSlider(), IsEmpty());
    EXPECT_EQ(sliderText(), "100");
    slideTo(115);
    EXPECT_EQ(sliderText(), "550");
    wait(0.2f);
    EXPECT_EQ(betText(4), "400");
    tap(PathId::RaiseButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kRaise).int32(550).bytes()));
    EXPECT_THAT(offeredMoves(), IsEmpty());
    EXPECT_EQ(sliderText(), "");

    reportBet(1, kRaise, 850, 2);
    reportBet(2, kCall, 0, 1);
    EXPECT_TRUE(played(PathId::CheckSound));
    EXPECT_TRUE(showsServerBalances());
    tap(PathId::AllInButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kAllIn).int32(table().money(seat(1))).bytes()));
}

// In the bar's row, the bubble would lie over the user's bet and the track over the next seat's cards.
TEST_F(LiengJourney, KeepsTheSliderClearOfEveryCardBetSeatAndButtonAtAFullTable) {
    startHand(6, {2, 3, 4, 5, 6});
    wait(1);
    waitForDeal(18);
    reportBet(6, kRaise, 10000, 1);
    ASSERT_EQ(offeredMoves().size(), 4U);
    EXPECT_THAT(underTheSliderAtEitherEnd(), IsEmpty());
    snapshot("lieng_slider_most");
}

TEST_F(LiengJourney, OffersOnlyCallAndFoldWhenTheCallTakesEverything) {
    accounts().user().money = 400;
    dealHand(4);
    reportBet(4, kAllIn, 300, 1);
    EXPECT_THAT(offeredMoves(), ElementsAre(PathId::CallButton, PathId::FoldButton));
    EXPECT_EQ(boxOf(PathId::CallButton).getMinX(), 404);
    EXPECT_EQ(sliderText(), "");
    tap(PathId::CallButton);

    act(1, kTurn, Writer().int32(ownId()).byte(0));
    EXPECT_THAT(offeredMoves(), IsEmpty());
    act(1, kTurn, Writer().int32(ownId()).byte(1));
    tap(PathId::FoldButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{kCall}, Bytes{kFold}));

    reportFold(1, kFold, 2);
    EXPECT_THAT(cardsAt(1), ElementsAre(8, 21, 59));
    EXPECT_EQ(bettorAt(1).cardView().getChildren().back()->getColor(), CardRow::kDimmed);
}

TEST_F(LiengJourney, KeepsTheHighestBetToMatchAfterAShortAllIn) {
    accounts().user().money = 400;
    dealHand(4);
    reportBet(4, kRaise, 400, 2);
    reportBet(2, kAllIn, 100, 1);
    EXPECT_EQ(static_cast<TurnBoard&>(board()).betLevel, 500);
    EXPECT_THAT(offeredMoves(), ElementsAre(PathId::CallButton, PathId::FoldButton));
    EXPECT_EQ(sliderText(), "");
}

TEST_F(LiengJourney, PaysTheWinnersOfAShowdownTwoSecondsApart) {
    showDownAPotOf900();
    wait(1.5f);
    EXPECT_THAT(cardsAt(2), ElementsAre(44, 48, 52));
    EXPECT_TRUE(shows(TextId{821}));
    EXPECT_TRUE(shows("8pts"));
    EXPECT_EQ(potText(), "900");
    EXPECT_EQ(betText(2), "");
    EXPECT_FALSE(shows(PathId::WinResult));
    // Both seats that take money from the pot light up, and their animations run, before the pot pays out.
    EXPECT_TRUE(shows(PathId::WinEffectPrefix) && shows(PathId::PlaceEffectPrefix));
    EXPECT_EQ(count(PathId::WinnerHalo), 2U);
    EXPECT_THAT(offeredMoves(), IsEmpty());

    wait(1);
    EXPECT_TRUE(shows(PathId::WinResult));
    EXPECT_FALSE(shows(PathId::DrawResult));
    EXPECT_THAT(coveredReadings(), IsEmpty());
    snapshot("lieng_payout");
    EXPECT_EQ(potText(), "400");
    wait(2);
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_TRUE(shows(PathId::DrawResult));
    EXPECT_EQ(potText(), "");
    EXPECT_TRUE(showsServerBalances());

    table().newRound();
    settle();
    EXPECT_THAT(shownCards(CardSet::Small), IsEmpty());
    EXPECT_TRUE(shows(PathId::ReadyButton));
}

TEST_F(LiengJourney, ShowsThePotOfTheSnapshotAndNoBetsAfterADroppedLinkDuringTheResult) {
    showDownAPotOf900();
    wait(3);
    table().gameValue = 400;
    reconnect();
    EXPECT_EQ(board().state, BoardState::Result);
    for (const int number : {1, 2, 4}) EXPECT_EQ(betText(number), "") << "seat " << number;
    EXPECT_EQ(potText(), "400");
    EXPECT_TRUE(showsServerBalances());
    snapshot("lieng_resumed_result");
}

TEST_F(LiengJourney, KeepsTheOthersCardsHiddenWithoutAShowdownAndPaysAWinnerWithoutAPlace) {
    dealHand(1);
    setResult(1, 0, 0, {8, 21, 59}, 8);
    setResult(2, 0, 300, {44, 48, 52}, 12);
    seat(4).data.clear();
    finish(kEndByFolding, 300);
    wait(2.5f);
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, -1, -1));
    EXPECT_FALSE(shows(TextId{821}));
    EXPECT_TRUE(shows("8pts"));
    ASSERT_EQ(visibleNodes<engine::LabelAtlas>().size(), 1U);
    EXPECT_EQ(visibleNodes<engine::LabelAtlas>().front()->getString(), "+200");
    EXPECT_EQ(potText(), "");
    EXPECT_TRUE(showsServerBalances());
}

TEST_F(LiengJourney, GoesOnWhenPlayersLeaveDuringTheDealAndThePayout) {
    startHand(1);
    tapAt(worldBox(&panelAt(4)).center());
    ASSERT_TRUE(shows(kProfileEntry));
    snapshot("lieng_menu");
    wait(1.1f);
    table().unseat(4);
    waitForDeal(9);
    EXPECT_FALSE(shows(kProfileEntry));
    EXPECT_EQ(potText(), "100");
    EXPECT_THAT(shownCards(CardSet::Small), ElementsAre(-1, -1, -1, 8, 21, 59));
    EXPECT_EQ(offeredMoves().size(), 4U);

    setResult(2, 1, 300, {44, 48, 52}, 12);
    finish(kEndByShowdown, 300);
    table().unseat(2);
    wait(3);
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_EQ(potText(), "");
}

TEST_F(LiengJourney, IgnoresBrokenMessages) {
    dealHand(1);
    for (const int move : {kCall, kRaise, kAllIn})
        actCutShort(2, move, Writer().int32(7).int32(7).int32(idAt(4)));
    actCutShort(2, kFold, Writer().int32(idAt(4)));
    actCutShort(2, kTurn, Writer().int32(idAt(4)).byte(1));
    act(2, 5, Bytes(12, 1));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    EXPECT_EQ(betText(2), "100");
    EXPECT_TRUE(showsServerBalances());

    for (int i = 0; i < 2; ++i) act(2, kRaise, Writer().int32(5).int32(INT32_MAX).int32(ownId()).zeros(9));
    EXPECT_THAT(offeredMoves(), ElementsAre(PathId::CallButton, PathId::FoldButton));

    seat(2).data.resize(9);
    table().finish(kEndByShowdown, {0xFF});
    reportFold(4, kFold, 1);
    act(4, kCall, Writer().int32(7).int32(7).int32(ownId()));
    wait(3);
    EXPECT_TRUE(showsServerBalances());
}

TEST_F(LiengJourney, LeavesOnlyWhenTheHandIsOver) {
    dealHand(2);
    tap(PathId::BackButton);
    confirmMessage();
    EXPECT_FALSE(server.received(Command::LeaveBoardAsPlayer));
    finish(kEndByFolding, 300);
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Room; }));
    wait(3);
}

TEST_F(LiengJourney, PlaysHandAfterHandAgainstTheDealer) {
    sitAtFirstTable(GameType::Lieng);
    snapshot("lieng_waiting");
    for (const PathId move : {PathId::RaiseButton, PathId::CallButton, PathId::FoldButton}) {
        playHand([&] {
            if (!shows(move)) return;
            if (move == PathId::RaiseButton) slideTo(60);
            snapshot("lieng_turn");
            tap(move);
        });
    }
    // The time runs out.
    playHand([] {});
    playHand([&] {
        if (shows(PathId::AllInButton)) tap(PathId::AllInButton);
    });
}

TEST_F(LiengJourney, ResumesTheOwnTurnAfterADroppedLink) {
    sitAtFirstTable(GameType::Lieng);
    getReady();
    ASSERT_TRUE(waitFor(PathId::RaiseButton, 30));
    wait(1);
    const std::vector<int> cards = cardsAt(1);
    const int betLevel = static_cast<TurnBoard&>(board()).betLevel;

    reconnect();
    EXPECT_EQ(cardsAt(1), cards);
    EXPECT_EQ(static_cast<TurnBoard&>(board()).betLevel, betLevel);
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    tap(PathId::CallButton);
    EXPECT_THAT(seatsWithRing(), testing::Not(testing::Contains(1)));
}

TEST_F(LiengJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GameType::Lieng, takingTheFirstMove());
}

}  // namespace
}  // namespace kovrane

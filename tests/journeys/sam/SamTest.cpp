#include "core/RText.h"
#include "games/shedding/ShedVariant.h"
#include "model/PlayerCac.h"
#include "tests/journeys/support/DroppedLinks.h"
#include "tests/journeys/support/ShedJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PathId kDeclareButton{226};
constexpr PathId kDeclineButton{227};
constexpr TextId kQuestion{260};
constexpr TextId kWinsOutright{263};
constexpr TextId kDeclares{264};

class SamJourney : public ShedJourney {
protected:
    enum SubCommand { kDeclare = 1, kClosed, kTurn, kPlay, kCut, kPass, kNewTrick };

    SamJourney() : ShedJourney({.game = GameType::Sam, .playCommand = kPlay, .seatExtras = {1}}) {}

    void answers(int number, bool declares) {
        act(number, kDeclare, Writer().byte(declares).int32(idAt(number)));
    }
    void closeDeclaration(int leaderSeat) { act(leaderSeat, kClosed, Writer().int32(idAt(leaderSeat))); }
    std::string notice(int number) const { return seat(number).player->fullName + getText(kDeclares); }

    const Bytes hand_{0, 4, 8, 20, 21, 22, 23, 44, 48, 49};
};

TEST_F(SamJourney, DeclaresLeadsALowStraightAndCutsATwo) {
    startWith(hand_, 2);
    answers(2, false);
    EXPECT_TRUE(shows(kQuestion));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    snapshot("sam_declaration");
    tap(kDeclareButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{1, 1}));
    EXPECT_FALSE(shows(kQuestion) || shows(kDeclineButton));

    answers(kMe, true);
    EXPECT_TRUE(shows(notice(kMe)));
    EXPECT_THAT(seatsWithRing(), ElementsAre(kMe));
    tapCards({0, 44, 48});
    snapshot("sam_lead");
    tap(PathId::LeadButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{4, 4, 3, 0, 48, 44}));
    EXPECT_EQ(ownCards().size(), 10u);
    plays(kMe, kStraight, {0, 48, 44}, {.nextSeat = 2});
    EXPECT_THAT(openCards(), ElementsAre(0, 48, 44));

    act(2, kNewTrick, Writer().int32(idAt(2)));
    plays(2, kSingle, {50}, {.nextSeat = kMe});
    tapCards({20, 21, 22, 23});
    tap(PathId::PlayButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{5, 6, 4, 23, 22, 21, 20}));
    const Bytes cut = fromTypeOn(kFourOfAKind, {23, 22, 21, 20}, {.nextSeat = kMe});
    act(kMe, kCut, Writer().int32(ownId()).int32(2000).int32(7000).int32(91800).raw(cut).int32(1800));
    wait(0.4f);
    snapshot("sam_cut");
    EXPECT_EQ(playerAt(2).money, 7000);
    EXPECT_TRUE(shows("+1.800"));

    tapCards({4, 8});
    tap(PathId::PlayButton);
    EXPECT_THAT(bubbles(), ElementsAre(getText(TextId{720})));
    tap(PathId::PassButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{6}));
}

TEST_F(SamJourney, OnlyTheClockBetweenGamesStandsTheUserUp) {
    startWith(hand_);
    wait(12);
    EXPECT_TRUE(shows("8"));
    wait(9);
    EXPECT_FALSE(shows(kQuestion));
    EXPECT_FALSE(server.received(Command::StandUp));
    tap(kDeclineButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{1, 0}));
    closeDeclaration(kMe);
    EXPECT_EQ(buttons(), Buttons::Lead);

    finishWith({kMe, 2, 3});
    table().newRound();
    wait(3.5f);
    EXPECT_TRUE(shows("(7)"));
    wait(8);
    EXPECT_TRUE(server.received(Command::StandUp));
}

TEST_F(SamJourney, TheLeaderMayNotDeclareOnceAnotherPlayerHasAnswered) {
    startWith(hand_);
    answers(2, false);
    tap(kDeclareButton);
    EXPECT_THAT(takeMoves(), IsEmpty());
}

// A restored game names its leader anew: whoever holds the turn then.
TEST_F(SamJourney, TheLeaderOfARestoredGameMayNotDeclareOnceAnotherPlayerHasAnswered) {
    startWith(hand_, 2);
    table().turnUserId = ownId();
    table().sendState();
    settle();
    answers(2, false);
    tap(kDeclareButton);
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(SamJourney, ADeclarationThatClosesDuringTheDealLeavesThePlayButton) {
    enterTable(arrangeTable(GameType::Sam, kMe, {2, 3}));
    giveHands(hand_);
    table().start(idAt(2));
    wait(1);
    closeDeclaration(kMe);
    waitForDeal(30);
    EXPECT_EQ(buttons(), Buttons::Lead);
    EXPECT_FALSE(shows(kDeclareButton) || shows(kQuestion));
}

TEST_F(SamJourney, ComesBackToTheDeclarationAndToATrickAfterADroppedLink) {
    startWith(hand_);
    seat(kMe).data[1] = 0;
    table().data = Writer().byte(1).byte(0).int32(0).byte(0);
    reconnect();
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    tap(kDeclareButton);
    EXPECT_THAT(takeMoves(), IsEmpty()) << "The seat's bytes say that the user has answered";
    EXPECT_TRUE(shows(kQuestion));
    answers(kMe, false);
    EXPECT_FALSE(shows(kDeclareButton) || shows(kQuestion));

    // The name is cut at its 18th byte, which lies inside a letter.
    seat(2).player->fullName = "Nguyen Thi Thanh Đào";
    table().data =
        Writer().byte(2).byte(1).int32(idAt(2)).raw({4, 3, 1, 50, 45}).int32(idAt(2)).byte(1).int32(5);
    reconnect();
    EXPECT_TRUE(shows("Nguyen Thi Thanh .." + getText(kDeclares)));
    EXPECT_THAT(openCards(), ElementsAre(1, 50, 45));
    EXPECT_THAT(seatsWithRing(), ElementsAre(kMe));
    tapCards({0, 4, 48});
    tap(PathId::PlayButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{4, 4, 3, 4, 0, 48}));
}

TEST_F(SamJourney, AnOutrightWinnersHandStaysOpenAfterTheWinnerHasLeft) {
    startWith(hand_);
    answers(2, true);
    table().act(idAt(2), kPlay, playBody(2, kSingle, {51}, {.place = 1}));
    seat(2).data = seatBytes({1, 5, 9, 13, 17, 25, 29, 33, 37, 41});
    finishWith({2, kMe, 3}, 2);
    const std::string caption = seat(2).player->fullName + getText(kWinsOutright);
    wait(0.5f);
    snapshot("sam_outright");
    std::vector<int> open = openCards();
    EXPECT_THAT(open, ElementsAre(51, 41, 37, 33, 29, 25, 17, 13, 9, 5, 1));
    EXPECT_TRUE(shows(PathId::InstantWinResult));
    EXPECT_FALSE(shows(kDeclares));
    // A little above the middle of the winner's panel.
    EXPECT_EQ(boxOf(PathId::WinEffectPrefix).center(), worldBox(&panelAt(2)).center() + Vec2(0, 5));

    table().unseat(2);
    wait(3);
    EXPECT_TRUE(shows(caption));
    EXPECT_EQ(count("-1.500"), 2u);
    const Rect lying = boxOf(cardPicture(44, CardSet::Large));
    tapCards({44});
    EXPECT_EQ(boxOf(cardPicture(44, CardSet::Large)).origin, lying.origin);

    table().newRound();
    settle();
    EXPECT_FALSE(shows(kWinsOutright));
    EXPECT_THAT(openCards(), IsEmpty());

    giveHands(hand_);
    table().start(ownId());
    waitForDeal(20);
    EXPECT_TRUE(shows(kDeclareButton));
    finishWith({kMe, 3}, 4);
    settle();
    EXPECT_FALSE(shows(kWinsOutright) || shows(kQuestion));
}

TEST_F(SamJourney, WholeHandsCanBeReadAtTheEnd) {
    expectReadableResult(10);
    snapshot("sam_whole_hands");
}

TEST_F(SamJourney, TheInviteButtonTakesTheCornerOfTheSitButton) {
    enterTable(arrangeTable(GameType::Sam, kMe, {2, 4}));
    const Rect top{kShedSeats[2].panel, PlayerCac::kSize};
    EXPECT_EQ(boxOf(kInviteButton).origin, (top.center() - Vec2{33, 33}));
}

TEST_F(SamJourney, AViewerWhoSitsDownStillSeesWhoDeclared) {
    enterTable(arrangeTable(GameType::Sam, 0, {2, 3}));
    giveHands(hand_);
    table().start(idAt(2));
    waitForDeal(20);
    answers(2, true);
    plays(2, kSingle, {50}, {.nextSeat = 3});
    tap(kSitButton);
    ASSERT_TRUE(board().getOwnPlayer());
    EXPECT_FALSE(boxOf(notice(2)).intersectsRect(boxOf(cardPicture(50, CardSet::Small))));
}

TEST_F(SamJourney, IgnoresAnswersThatAreShortOrNameAStranger) {
    startWith(hand_);
    for (int subCommand = 0; subCommand <= 8; ++subCommand) {
        act(2, subCommand);
        act(2, subCommand, {1, 0, 0});
    }
    act(2, kDeclare, Writer().byte(1).int32(999));
    act(2, kDeclare, Writer().byte(2).int32(idAt(2)));
    act(kMe, kPlay, playBody(kMe, kPair, {48, 52}, {.nextSeat = 2}));
    EXPECT_TRUE(shows(kQuestion) && shows(kDeclareButton));
    EXPECT_EQ(ownCards().size(), 10u);

    act(2, kDeclare, Writer().byte(1).int32(idAt(2)).zeros(40));
    EXPECT_TRUE(shows(notice(2)));
    EXPECT_FALSE(shows(kQuestion) || shows(kDeclareButton));

    table().data = {3, 9, 0, 0};
    table().turnUserId = ownId();
    reconnect();
    EXPECT_EQ(buttons(), Buttons::Lead);
}

TEST_F(SamJourney, PlaysHandAfterHandAgainstTheDealerThroughADroppedLink) {
    sitAtFirstTable(GameType::Sam);
    fillTable();

    // The user declines, declares, and then lets the time run out.
    for (int hand = 1; hand <= 3; ++hand) {
        getReady();
        ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
        const int moneyBefore = moneyAtTable();
        wait(2);
        snapshot("sam_deal");
        ASSERT_TRUE(waitFor(kDeclareButton));
        if (hand == 2) reconnect();
        if (hand < 3) tap(hand == 1 ? kDeclineButton : kDeclareButton);

        for (int turn = 1; waitForTurn(); ++turn) {
            if (turn == 2) reconnect();
            if (turn == 3) snapshot("sam_turn");
            EXPECT_EQ(shows(kDeclares), hand == 2);
            ASSERT_NO_FATAL_FAILURE(takeTurn());
        }

        wait(2.5f);
        snapshot("sam_result_" + std::to_string(hand));
        EXPECT_TRUE(shows(PathId::WinResult) && shows(PathId::LoseResult));
        EXPECT_FALSE(shows(PathId::WinnerHalo));
        EXPECT_THAT(cutAmounts(), IsEmpty());
        EXPECT_EQ(moneyAtTable(), moneyBefore);
        expectServersBalances();
    }
}

// The user declines to declare, which is a turn of its own.
TEST_F(SamJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GameType::Sam,
                            {.moments = kEveryMoment,
                             .isAsked = [] { return shows(kDeclineButton) || buttons() != Buttons::None; },
                             .move = [this] { shows(kDeclineButton) ? tap(kDeclineButton) : takeTurn(); },
                             .ownCards = ownCards});
}

}  // namespace
}  // namespace kovrane

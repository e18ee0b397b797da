#include "core/RText.h"
#include "tests/journeys/tlmn/TlmnJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TextId kNoCombination{717};
constexpr TextId kDoesNotBeat{718};

INSTANTIATE_TEST_SUITE_P(Both, TlmnJourney, testing::Values(GameType::Tlmn, GameType::Tlmn2),
                         [](const auto& game) { return game.param == GameType::Tlmn ? "Tlmn" : "Tlmn2"; });

TEST_P(TlmnJourney, LeadsAPairWhoseCardsMoveOnlyWhenTheServerReportsIt) {
    startWith({8, 30, 9, 51});
    EXPECT_THAT(ownCards(), ElementsAre(51, 30, 9, 8));
    EXPECT_EQ(buttons(), Buttons::Lead);
    EXPECT_THAT(seatsWithRing(), ElementsAre(kMe));

    tapCards({8, 30, 9, 30});
    tap(PathId::LeadButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{2, 2, 2, 9, 8}));
    EXPECT_EQ(buttons(), Buttons::None);
    EXPECT_THAT(ownCards(), ElementsAre(51, 30, 9, 8));

    plays(kMe, kPair, {9, 8}, {.nextSeat = 2});
    EXPECT_THAT(ownCards(), ElementsAre(51, 30));
    EXPECT_THAT(openCards(), ElementsAre(9, 8));
    EXPECT_THAT(seatsWithRing(), ElementsAre(2));
    EXPECT_TRUE(played(PathId::PlaySound));
}

TEST_P(TlmnJourney, RefusesWhatDoesNotBeatTheTableAndPasses) {
    startWith({8, 9, 30, 31, 40}, 3);
    plays(3, kPair, {21, 20}, {.nextSeat = kMe});
    EXPECT_EQ(buttons(), Buttons::PlayAndPass);

    tap(PathId::PlayButton);
    EXPECT_THAT(bubbles(), ElementsAre(getText(kNoCombination)));
    tapCards({8, 9});
    tap(PathId::PlayButton);
    EXPECT_THAT(bubbles(), ElementsAre(getText(kDoesNotBeat)));
    picture("refused");
    tap(PathId::PassButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{4}));

    act(kMe, kTurn, Writer().int32(ownId()));
    EXPECT_EQ(buttons(), Buttons::PlayAndPass);
    act(kMe, kPass, Writer().byte(1).int32(-1));
    EXPECT_THAT(openCards(), ElementsAre(21, 20));
    act(kMe, kPass, Writer().byte(1).int32(idAt(3)));
    EXPECT_THAT(openCards(), IsEmpty());
    EXPECT_EQ(buttons(), Buttons::None);

    plays(3, kSingle, {0}, {.nextSeat = 2});
    act(2, kTableCleared, Writer().int32(ownId()));
    EXPECT_THAT(openCards(), IsEmpty());
    EXPECT_EQ(buttons(), Buttons::Lead);
}

// A turn that the server names on its own leaves the ring of a player who sat down during the game alone.
TEST_P(TlmnJourney, ATurnOnlyMovesTheRingsOfThoseInTheGame) {
    startWith({8, 9, 30}, 2);
    table().seatRegular(4);
    settle();
    act(4, kTurn, Writer().int32(idAt(4)));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    act(3, kTurn, Writer().int32(idAt(3)));
    EXPECT_THAT(seatsWithRing(), ElementsAre(3));
    EXPECT_EQ(buttons(), Buttons::None);
}

TEST_P(TlmnJourney, ADraggedCardSpringsBackAndOnlyAShortDragSelects) {
    startWith({8, 9, 30, 51});
    const auto dragBy = [this](int card, float distance) {
        const Vec2 grip = boxOf(cardPicture(card, CardSet::Large)).origin + Vec2{12, 40};
        dragTo(grip, grip + Vec2{distance, 0});
    };
    tapCards({51});
    dragBy(9, -49);
    EXPECT_THAT(ownCards(), ElementsAre(51, 30, 9, 8));
    dragBy(30, 47);
    tap(PathId::LeadButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{2, 1, 1, 30}));
}

TEST_P(TlmnJourney, CutsATwoOutOfTurnAndIsPaidForIt) {
    const Bytes fourPairs{13, 12, 9, 8, 5, 4, 1, 0};
    startWith({0, 1, 4, 5, 8, 9, 12, 13, 30}, 2);
    plays(2, kSingle, {51}, {.nextSeat = 3});
    tapCards({0, 1, 4, 5, 8, 9, 12});
    EXPECT_EQ(buttons(), Buttons::None);
    tapCards({13});
    tap(PathId::LeadButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{3, 7, 8, 13, 12, 9, 8, 5, 4, 1, 0}));

    Writer cut;
    cut.int32(ownId()).int32(2000).int32(7000).int32(91800).raw(
        fromTypeOn(kFourPairRun, fourPairs, {.nextSeat = 2}));
    act(kMe, kCut, isTlmn() ? cut : cut.int32(1800));
    wait(0.4f);
    picture("cut");
    EXPECT_EQ(playerAt(2).money, 7000);
    EXPECT_EQ(playerAt(kMe).money, 91800);
    EXPECT_TRUE(shows("-2.000"));
    EXPECT_TRUE(shows(isTlmn() ? "+2.000" : "+1.800"));
    EXPECT_THAT(ownCards(), ElementsAre(30));
    EXPECT_THAT(seatsWithRing(), ElementsAre(2));
    EXPECT_TRUE(played(PathId::CutSound));
}

TEST_P(TlmnJourney, ShowsThePlacesAndLeavesOnlyOnceTheGameIsOver) {
    startWith({8, 9}, 2);
    tap(PathId::BackButton);
    confirmMessage();
    plays(2, kPair, {21, 20}, {.nextSeat = kMe, .place = 1, .putOutSeats = {3}});
    EXPECT_TRUE(shows(PathId::FirstPlace));
    EXPECT_EQ(shows(PathId::FrozenResult), isTlmn());
    EXPECT_FALSE(server.received(Command::LeaveBoardAsPlayer));
    picture("places");

    server.mute(Command::LeaveBoardAsPlayer);
    seat(2).data = seatBytes({}, 1);
    seat(3).data = seatBytes({40, 44});
    finishWith({2, kMe, 3});
    settle();
    EXPECT_TRUE(server.received(Command::LeaveBoardAsPlayer));
    EXPECT_EQ(count(isTlmn() ? PathId::FirstPlace : PathId::WinResult), 1u);
    EXPECT_TRUE(shows(PathId::SecondPlace));
    EXPECT_FALSE(shows(PathId::FrozenResult));
    EXPECT_THAT(openCards(), ElementsAre(44, 40, 21, 20));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    EXPECT_EQ(buttons(), Buttons::None);

    EXPECT_FALSE(shows("+3.000"));
    wait(2);
    EXPECT_TRUE(shows("+3.000"));
    EXPECT_EQ(count("-1.500"), 2u);
}

TEST_P(TlmnJourney, APlaceBadgeStaysOnASeatWhoseFinalCardsAreNotSent) {
    startWith({8, 9}, 2);
    plays(2, kPair, {21, 20}, {.nextSeat = kMe, .place = 1});
    seat(2).data = {};
    seat(3).data = seatBytes({40, 44});
    finishWith({2, kMe, 3});
    settle();
    // At the first game the winner's title is the same picture as the badge.
    EXPECT_EQ(count(PathId::FirstPlace), isTlmn() ? 2u : 1u);
}

TEST_P(TlmnJourney, ShowsThePlacesAgainAfterALinkDroppedDuringTheResult) {
    startWith({8, 9}, 2);
    plays(2, kPair, {21, 20}, {.nextSeat = kMe, .place = 1});
    seat(2).data = seatBytes({}, 1);
    seat(kMe).data = seatBytes({8, 9}, 2);
    seat(3).data = seatBytes({40, 44}, 3);
    finishWith({2, kMe, 3});
    wait(2.5f);
    reconnect();
    picture("result_after_reconnect");
    EXPECT_TRUE(shows(isTlmn() ? PathId::FirstPlace : PathId::WinResult));
    EXPECT_TRUE(shows(PathId::SecondPlace) && shows(PathId::ThirdPlace));
}

TEST_P(TlmnJourney, WholeHandsCanBeReadAtTheEnd) {
    expectReadableResult(13);
    picture("whole_hands");
}

TEST_P(TlmnJourney, HandsThatMissTheLastTrickLeaveItInPlace) {
    expectReadableResult(6);
    picture("half_hands");
}

TEST_P(TlmnJourney, AHandThatWinsAtOnceEndsTheDealAndTheNextRoundClearsIt) {
    enterTable(arrangeTable(GetParam(), kMe, {2}));
    giveHands({0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48});
    table().start(ownId());
    wait(1);
    finishWith({kMe, 2}, 2);
    wait(3);
    EXPECT_EQ(ownCards().size(), 13u);
    EXPECT_TRUE(shows(PathId::InstantWinResult));
    EXPECT_FALSE(shows(PathId::SecondPlace));
    EXPECT_EQ(buttons(), Buttons::None);

    table().newRound();
    settle();
    EXPECT_THAT(ownCards(), IsEmpty());
    EXPECT_THAT(shownCards(CardSet::Small), IsEmpty());
    EXPECT_FALSE(shows(PathId::InstantWinResult));
    EXPECT_TRUE(shows(PathId::ReadyButton));
}

TEST_P(TlmnJourney, ComesBackToTheTrickAndTheTurnAfterADroppedLink) {
    startWith({8, 30, 40}, 2);
    table().data = Writer().byte(2).int32(idAt(2)).raw({1, 1, 5}).int32(idAt(3)).raw({1, 1, 17}).byte(0);
    table().turnUserId = ownId();
    reconnect();
    EXPECT_THAT(openCards(), ElementsAre(5, 17));
    const auto tint = [](int card) {
        return Sight(cardPicture(card, CardSet::Small)).find().at(0).node->getColor();
    };
    EXPECT_NE(tint(5), color::kWhite);
    EXPECT_EQ(tint(17), color::kWhite);
    EXPECT_THAT(seatsWithRing(), ElementsAre(kMe));

    tapCards({8});
    tap(PathId::PlayButton);
    tapCards({8, 30});
    tap(PathId::PlayButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{2, 1, 1, 30}));
}

TEST_P(TlmnJourney, SurvivesPlaysTheEndAndTheWinnerLeavingInOneTickDuringTheDeal) {
    enterTable(arrangeTable(GetParam(), kMe, {2, 3, 4}));
    giveHands({8, 9, 30});
    table().start(idAt(2));
    wait(0.5f);
    table().unseat(4);
    table().act(idAt(2), kPlay, playBody(2, kPair, {21, 20}, {.nextSeat = 2, .clearsTable = true}));
    table().act(idAt(2), kPlay, playBody(2, kSingle, {51}, {.place = 1}));
    finishWith({2, kMe, 3});
    table().unseat(2);
    wait(6);
    EXPECT_THAT(openCards(), ElementsAre(21, 20, 51));
    EXPECT_THAT(ownCards(), ElementsAre(30, 9, 8));
    EXPECT_EQ(count("-1.500"), 2u);
}

TEST_P(TlmnJourney, IgnoresMovesThatAreShortOrOutOfRange) {
    startWith({8, 9, 30});
    plays(2, kSingle, {5}, {.nextSeat = kMe});
    const int money = playerAt(2).money;
    const Bytes play = playBody(kMe, kSingle, {30}, {.nextSeat = 2});
    const Bytes cut =
        Writer().int32(ownId()).int32(9).int32(1).int32(1).raw(fromTypeOn(kFourOfAKind, {8}, {}));
    const auto report = [this](int subCommand, const Bytes& body) { table().act(ownId(), subCommand, body); };

    report(kPlay, {play.begin(), play.end() - 1});
    report(kCut, {cut.begin(), cut.end() - 1});
    report(kPlay, playBody(kMe, kPair, {30, 52}, {.nextSeat = 2}));
    report(kPlay, playBody(kMe, kSingle, {kHidden}, {.nextSeat = 2}));
    report(kPlay, playBody(kMe, kSingle, {}, {.nextSeat = kMe}));
    for (const int subCommand : {kTurn, kPlay, kCut, kPass, kTableCleared}) report(subCommand, {1});
    for (const int subCommand : {0, 6, 255}) report(subCommand, play);
    server.push(Command::GameActionUpdate, Writer().int32(ownId()).byte(kPlay).int16(500).raw(play));
    seat(kMe).data = {0, 3, 8, 99, 30};
    table().sendState();
    wait(1);
    EXPECT_THAT(ownCards(), ElementsAre(30, 9, 8));
    EXPECT_THAT(openCards(), ElementsAre(5));
    EXPECT_EQ(playerAt(2).money, money);
    EXPECT_EQ(buttons(), Buttons::PlayAndPass);

    act(kMe, kPlay, Writer().raw(play).zeros(40));
    EXPECT_THAT(seatsWithRing(), ElementsAre(2));
}

TEST_P(TlmnJourney, OnlyTheSecondGameTeasesAUserWhoHasNotPlayedYetAndAWholeHandFitsTheScreen) {
    constexpr PathId kTeasing{1019};
    startWith({0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}, 2);
    for (const int card : ownCards()) {
        const Rect box = boxOf(cardPicture(card, CardSet::Large));
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= kDesignSize.width) << card;
    }
    picture("whole_hand");
    for (int i = 0; i < 30; ++i) table().act(idAt(2), kPlay, playBody(2, kSingle, {1}, {.nextSeat = 2}));
    settle();
    EXPECT_EQ(played(kTeasing), !isTlmn());
}

}  // namespace
}  // namespace kovrane

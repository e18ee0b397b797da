#include "standin/services/Lobby.h"
#include "tests/journeys/support/DroppedLinks.h"
#include "tests/journeys/tabirdla/TaBirdlaJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PathId kWentOutBadge{609};
constexpr PathId kPaysForAllBadge{616};
constexpr float kLongestGame = 300;

bool isOver() {
    return TableJourney::board().state == BoardState::Result;
}

TEST_F(TaBirdlaJourney, TheResultShowsPointsThenBadgesThenMoney) {
    resume({{{0, 4, 8, 51}}, {.discards = {50}}}, 2, progress(4));
    const SeatData finals[] = {{.hand = {51}, .melds = {{0, 4, 8}}, .points = 13},
                               {.hand = {1, 6, 11}, .melds = {{20, 21, 22}, {33, 37, 41}}, .points = 6},
                               {.hand = {2, 7, 9, 14, 19, 24, 29, 34, 39}},
                               {.hand = {3, 5, 10, 15, 16, 25}, .melds = {{44, 45, 46}}, .points = 22}};
    const int places[] = {2, 1, 5, 3};
    const int changes[] = {-100, 700, -400, -200};
    for (int i = 0; i < 4; ++i) {
        seat(i + 1).data = finals[i].bytes();
        seat(i + 1).result = places[i];
        table().credit(seat(i + 1), changes[i]);
    }
    table().finish(1);
    settle();
    EXPECT_EQ(count(TextId{308}), 3u);
    EXPECT_TRUE(shows("22 pts") && showsSmall(39));
    EXPECT_FALSE(showsSmall(50) || showsSmall(kFaceDownCard) || shows(PathId::FirstPlace));
    wait(1);
    EXPECT_TRUE(shows(PathId::FirstPlace) && shows(PathId::ThirdPlace) && shows(PathId{602}));
    EXPECT_FALSE(shows("+700"));
    wait(1.6f);
    EXPECT_TRUE(shows("+700") && shows("-400"));
    // Nine cards open at the top still leave its player's name and balance to be read.
    std::vector<Sight> openCards;
    for (const int card : shownCards(CardSet::Small))
        openCards.emplace_back(cardPicture(card, CardSet::Small));
    EXPECT_THAT(coveredReadings(openCards), IsEmpty());
    snapshot("tabirdla-result");

    table().newRound();
    settle();
    EXPECT_THAT(shownCards(CardSet::Small), ElementsAre(kFaceDownCard));
    EXPECT_TRUE(shows("52") && shows(PathId::ReadyButton));

    // The next game ends during its deal, and not by points.
    deal({0, 4, 8, 13, 17, 21, 40, 41, 42, 51}, 1);
    seat(2).result = 1;
    seat(3).data = SeatData{.hand = {2}, .points = 1, .resultKind = 1}.bytes();
    table().finish(2);
    waitForDeal(37);
    EXPECT_TRUE(shows(kWentOutBadge) && shows(kPaysForAllBadge));
    EXPECT_FALSE(shows(TextId{308}) || shows(kArrange));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    snapshot("tabirdla-went-out");
}

TEST_F(TaBirdlaJourney, PlayersLeaveAndTheGameEndsWithCardsInTheAir) {
    resume({{{0, 4, 8, 23}}, {.melds = {{20, 21, 22}}}, {.discards = {30}}}, 4, progress(4, 30));
    table().act(idAt(4), kTakes, takeOf(4, 30, 3));
    table().unseat(4);
    table().unseat(3);
    settle();
    wait(kFlightSeconds);
    EXPECT_FALSE(showsSmall(30));

    // The ring that would send the 23 must stop, although the end brings no cards.
    act(1, kTurnChanges, Writer().int32(ownId()).byte(1));
    table().act(ownId(), kLaysDown, {1, 1, 3, 0, 4, 8});
    seat(1).data.clear();
    seat(2).result = 1;
    table().credit(seat(1), -500);
    table().finish(1);
    table().unseat(2);
    wait(static_cast<float>(board().turnSeconds) + 1);
    EXPECT_THAT(takeMoves(), IsEmpty());
    EXPECT_TRUE(shows("-500") && showsSmall(8));
    EXPECT_FALSE(showsSmall(20));
}

class TaBirdlaAgainstTheDealer : public TaBirdlaJourney {
protected:
    // Takes whatever can be taken and discards from the end of the sorted hand.
    void makeMove() {
        for (const PathId button : {kDeclare, kTake, kDraw, kLayDown, kSend}) {
            if (shows(button)) return tap(button);
        }
        tap(kArrange);
        tapCards({own().hand.back()});
        tap(kDiscard);
    }

    void expectBooksToAgree() {
        for (const auto& [number, taken] : table().seats())
            EXPECT_EQ(playerAt(number).money, table().money(taken));
    }
};

TEST_F(TaBirdlaAgainstTheDealer, PlaysHandAfterHandThroughADroppedLink) {
    sitAtFirstTable(GameType::TaBirdla);
    fillTable();

    for (int hand = 1; hand <= 4; ++hand) {
        const std::string name = "tabirdla-game" + std::to_string(hand);
        getReady();
        ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
        wait(2);
        snapshot(name + "-deal");
        for (int move = 1;; ++move) {
            ASSERT_LT(move, 12);
            ASSERT_TRUE(waitUntil([] { return isOver() || !buttons().empty(); }, kLongestGame));
            if (isOver()) break;
            if (hand == 2 && move == 3) reconnect();
            wait(kFlightSeconds);
            snapshot(name + "-turn");
            // The dealer answers a move that it refuses with a new table.
            const RefPtr<OBoard> before = &board();
            makeMove();
            ASSERT_EQ(&board(), before.get());
        }
        wait(3);
        snapshot(name + "-result");
        expectBooksToAgree();
        ASSERT_TRUE(waitFor(PathId::ReadyButton));
    }
}

TEST_F(TaBirdlaAgainstTheDealer, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GameType::TaBirdla,
                            {.moments = kEveryMoment,
                             .isAsked = [] { return !buttons().empty(); },
                             .move =
                                 [this] {
                                     wait(kFlightSeconds);
                                     makeMove();
                                 },
                             .ownCards = [] { return shownCards(CardSet::Large); }});
}

TEST_F(TaBirdlaAgainstTheDealer, AUserWhoOnlyWaitsIsPlayedForAndLeavesAfterTheGame) {
    sitAtFirstTable(GameType::TaBirdla);
    getReady();
    ASSERT_TRUE(waitFor(kArrange));
    tap(PathId::SettingsButton);
    snapshot("tabirdla-menu");
    tap(PathId::SettingsButton);
    tap(PathId::BackButton);
    confirmMessage();
    EXPECT_EQ(screen(), Screen::Board);
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Room; }, kLongestGame));
}

TEST_F(TaBirdlaJourney, AViewerSeesNoHandAndTouchesNone) {
    enterTable(arrangeTable(GameType::TaBirdla, 0, {1, 2, 3, 4}));
    resume({{.hand = Bytes(2, kHidden), .taken = {30}}, {.taken = {12}}}, 1, progress(2));
    tapCards({30});
    EXPECT_THAT(player(1).handView().getSelectedCards(), IsEmpty());
    actAndLand(1, kDraws, {2});
    EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(-1, -1, 30, -1));
    actAndLand(1, kLaysDown, {0, 1, 3, 28, 29, 30});
    EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(-1));
    EXPECT_THAT(shownCards(CardSet::Small), ElementsAre(28, 29, 30, 12, kFaceDownCard));
    EXPECT_FALSE(shows(kArrange));
}

}  // namespace
}  // namespace kovrane

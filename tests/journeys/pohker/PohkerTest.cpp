#include "games/pohker/PohkerBoard.h"
#include "model/ChatPopup.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/pohker/FiveCardJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PathId kProfileEntry{200};

class PohkerJourney : public FiveCardJourney {
protected:
    void dealHand(int firstSeat) {
        startHand(GameType::Pohker, firstSeat);
        wait(1);
        waitForDeal(6);
    }

    Bytes round(int nextSeat, const Bytes& cards) const {
        return Writer().int32(idAt(nextSeat)).raw(counted(cards));
    }
    static std::vector<int> sharedCards() { return shownCards(CardSet::Large); }
    static PohkerOpenCard& sharedRow() { return *visibleNodes<PohkerOpenCard>().at(0); }
};

TEST_F(PohkerJourney, SendsTheMovesAndTellsThemBesideTheCroupier) {
    dealHand(1);
    EXPECT_THAT(cardsAt(1), ElementsAre(12, 20));
    EXPECT_THAT(ownCardsUnderTheSlider(), IsEmpty());
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, -1));
    slideTo(115);
    tap(PathId::RaiseButton);
    EXPECT_THAT(offeredMoves(), IsEmpty());

    reportBet(1, kRaise, 550, 2);
    EXPECT_THAT(bubbles(), ElementsAre(said(1, "bets 550 $")));
    reportBet(2, kRaise, 800, 4);
    EXPECT_THAT(bubbles(), ElementsAre(said(2, "raises by 250 $")));
    // A long line grows downwards, clear of the seat at the top right.
    const Rect topRight = worldBox(&panelAt(4));
    EXPECT_FALSE(worldBox(visibleNodes<ChatPopup>().at(0)).intersectsRect(topRight));
    snapshot("pohker_bubble");
    reportFold(4, kFold, 1);
    EXPECT_THAT(bubbles(), ElementsAre(said(4, "folds")));
    wait(0.5f);
    EXPECT_EQ(betText(2), "900");
    EXPECT_TRUE(showsServerBalances());
    tap(PathId::CallButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kRaise).int32(550).bytes(), Bytes{kCall}));
}

TEST_F(PohkerJourney, KeepsTheHighestBetToMatchAfterAShortAllIn) {
    accounts().user().money = 400;
    dealHand(4);
    reportBet(4, kRaise, 400, 2);
    reportBet(2, kAllIn, 100, 1);
    EXPECT_THAT(bubbles(), ElementsAre(said(2, "goes all in: 100 $")));
    EXPECT_THAT(offeredMoves(), ElementsAre(PathId::CallButton, PathId::FoldButton));
    EXPECT_EQ(sliderText(), "");
}

TEST_F(PohkerJourney, TellsTheAmountsInTheUnitOfTheSecondBalanceAtItsTables) {
    moneyKind = standin::MoneyKind::Second;
    dealHand(1);
    reportBet(1, kRaise, 550, 2);
    EXPECT_THAT(bubbles(), ElementsAre(said(1, "bets 550 gems")));
    reportBet(2, kAllIn, 800, 4);
    EXPECT_THAT(bubbles(), ElementsAre(said(2, "goes all in: 250 gems")));
}

TEST_F(PohkerJourney, TurnsTheSharedCardsOntoACentredRowBeforeEachRound) {
    dealHand(1);
    const struct {
        Bytes cards;
        const char* line;
        float left;
    } rounds[]{{{0, 1, 2}, ">> Dealing the next card", 62},
               {{3}, ">> Dealing the next card", 31},
               {{51}, ">> Dealing the last card", 0}};
    for (const auto& [cards, line, left] : rounds) {
        act(2, kDealRound, round(1, cards));
        EXPECT_THAT(bubbles(), ElementsAre(line));
        EXPECT_THAT(offeredMoves(), IsEmpty());
        wait(1.5f);
        EXPECT_EQ(sharedRow().getChildren().front()->getPositionX(), left);
        EXPECT_THAT(seatsWithRing(), ElementsAre(1));
        EXPECT_EQ(offeredMoves().size(), 4U);
    }
    EXPECT_THAT(sharedCards(), ElementsAre(0, 1, 2, 3, 51));
}

// No place at this table clears the next seat's cards and bet; the slider keeps clear of all else.
TEST_F(PohkerJourney, KeepsTheSliderClearOfEveryCardBetSeatAndButtonAtAFullTable) {
    startHand(GameType::Pohker, 6, {2, 3, 4, 5, 6});
    wait(1);
    waitForDeal(12);
    reportBet(6, kRaise, 10000, 1);
    for (const Bytes& cards : {Bytes{0, 1, 2}, Bytes{3}, Bytes{51}, Bytes{}}) {
        ASSERT_EQ(offeredMoves().size(), 4U);
        const BettingPlayer& next = bettorAt(2);
        EXPECT_THAT(underTheSliderAtEitherEnd({&next.cardView(), &next.betView()}), IsEmpty())
            << sharedCards().size() << " shared cards";
        if (cards.empty()) break;
        act(2, kDealRound, round(1, cards));
        wait(1.5f);
    }
    snapshot("pohker_slider_most");
}

TEST_F(PohkerJourney, LosesNoCardWhenTheServerIsAheadOfTheDeal) {
    startHand(GameType::Pohker, 1);
    act(2, kDealRound, round(2, {0, 1, 2}));
    EXPECT_THAT(cardsAt(1), ElementsAre(12, 20));
    reportBet(2, kCall, 0, 1);
    EXPECT_THAT(sharedCards(), ElementsAre(0, 1, 2));
    tap(PathId::CallButton);
    wait(1);
    EXPECT_THAT(offeredMoves(), IsEmpty());

    act(2, kDealRest, round(1, {3, 4}));
    wait(0.5f);
    EXPECT_THAT(offeredMoves(), IsEmpty());
    finish(kEndByShowdown, 300, counted({0, 1, 2, 3, 4}));
    wait(1);
    EXPECT_THAT(sharedCards(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(PohkerJourney, PaysByPlaceAndLiftsTheWinningCardsOfThoseWhoHaveOne) {
    dealHand(1);
    setResult(1, 2, 200);
    setResult(2, 1, 300);
    setResult(4, 0, 100);
    setRecord(1, {12, 20}, kPair, {20, 21});
    setRecord(2, {48, 5}, kPair, {48, 49});
    setRecord(4, {30, 31});
    finish(kEndByShowdown, 600, counted({49, 0, 21, 38, 43}));
    wait(1.5f);
    EXPECT_THAT(cardsAt(2), ElementsAre(48, 5));
    EXPECT_THAT(cardsAt(4), ElementsAre(-1, -1));
    EXPECT_FALSE(shows(PathId::WinnerHalo));

    wait(1.3f);
    snapshot("pohker_payout");
    EXPECT_TRUE(shows(kPairPicture));
    EXPECT_TRUE(shows(PathId::WinResult));
    EXPECT_THAT(coveredReadings(), IsEmpty());
    EXPECT_THAT(lifts(bettorAt(2).cardView()), ElementsAre(10, 0));
    EXPECT_THAT(lifts(sharedRow()), ElementsAre(30, 0, 0, 0, 0));
    wait(1.9f);
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_EQ(potText(), "300");
    wait(3);
    EXPECT_EQ(potText(), "100");
    wait(1);
    EXPECT_THAT(lifts(sharedRow()), ElementsAre(0, 0, 30, 0, 0));
    EXPECT_EQ(potText(), "");
    EXPECT_TRUE(showsServerBalances());

    table().newRound();
    settle();
    EXPECT_THAT(sharedCards(), IsEmpty());
    EXPECT_TRUE(shows(PathId::ReadyButton));
}

TEST_F(PohkerJourney, ClosesAnyMenuWhenAPlayerLeavesAndStandsUpAfterTheHand) {
    dealHand(2);
    tapAt(worldBox(&panelAt(2)).center());
    ASSERT_TRUE(shows(kProfileEntry));
    snapshot("pohker_menu");
    act(2, kDealRound, round(4, {0, 1, 2}));
    table().unseat(4);
    wait(1.5f);
    EXPECT_FALSE(shows(kProfileEntry));
    EXPECT_EQ(potText(), "100");

    static_cast<TableBoard&>(board()).scene().confirmStandUp();
    confirmMessage();
    EXPECT_TRUE(board().getOwnPlayer());
    finish(kEndByFolding, 300, counted({0, 1, 2}));
    wait(3);
    EXPECT_FALSE(board().getOwnPlayer());
    EXPECT_THAT(sharedCards(), ElementsAre(0, 1, 2));
}

TEST_F(PohkerJourney, IgnoresBrokenCardRounds) {
    dealHand(1);
    act(2, kDealRound, round(1, {0, 1, 2}));
    for (const int kind : {kDealRound, kDealRest}) {
        actCutShort(2, kind, round(2, {3}));
        act(2, kind, round(2, {52}));
        act(2, kind, round(2, {3, 4, 5}));
    }
    act(2, 1, {7});
    wait(1.5f);
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));

    finish(kEndByShowdown, 300, {5, 9, 9});
    act(2, kDealRound, round(1, {3}));
    wait(3);
    EXPECT_THAT(sharedCards(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(showsServerBalances());
}

TEST_F(PohkerJourney, PlaysHandAfterHandAgainstTheDealer) {
    sitAtFirstTable(GameType::Pohker);
    snapshot("pohker_waiting");
    playEveryWay("pohker", [] {});
}

TEST_F(PohkerJourney, ResumesTheOwnTurnWithTheSharedCardsAfterADroppedLink) {
    sitAtFirstTable(GameType::Pohker);
    getReady();
    while (sharedCards().empty()) {
        ASSERT_TRUE(waitFor(PathId::CallButton, 30));
        wait(1);
        if (sharedCards().empty()) tap(PathId::CallButton);
    }
    const std::vector<int> shared = sharedCards();
    const int betLevel = static_cast<TurnBoard&>(board()).betLevel;

    reconnect();
    snapshot("pohker_flop");
    EXPECT_EQ(sharedCards(), shared);
    EXPECT_EQ(static_cast<TurnBoard&>(board()).betLevel, betLevel);
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    EXPECT_EQ(offeredMoves().size(), 4U);
}

TEST_F(PohkerJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GameType::Pohker, takingTheFirstMove());
}

}  // namespace
}  // namespace kovrane

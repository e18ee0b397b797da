#include "games/sam/binh/BinhBoard.h"
#include "standin/dealers/BinhHands.h"
#include "tests/journeys/binh/BinhJourney.h"
#include "tests/journeys/support/DroppedLinks.h"

namespace kovrane {
namespace {

constexpr float kLongestGame = 90;

class BinhAgainstTheDealer : public BinhJourney {
protected:
    int moneyAtTheTable() const {
        int total = 0;
        for (const auto& [number, taken] : table().seats()) total += table().money(taken);
        return total;
    }

    void arrangeLikeAnOpponent() {
        const Bytes wanted = standin::binh::arrangeGreedily(ownCards());
        for (int position = 0; position < kBinhCardCount; ++position) {
            const Bytes cards = ownCards();
            const int from = static_cast<int>(std::ranges::find(cards, wanted[position]) - cards.begin());
            if (from != position) tapPositions({from, position});
        }
        ASSERT_EQ(ownCards(), wanted);
    }

    static bool isOver() { return board().state == BoardState::Result; }
};

TEST_F(BinhAgainstTheDealer, PlaysHandAfterHandThroughADroppedLink) {
    enterTable(GameType::Binh);
    snapshot("binh_watching");
    tap(kSitButton);
    fillTable();

    for (int hand = 1; hand <= 3; ++hand) {
        getReady();
        ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
        const int moneyBefore = moneyAtTheTable();
        wait(2);
        snapshot("binh_deal");
        waitForDeal(30);
        arrangeLikeAnOpponent();
        tapPositions({4});
        snapshot("binh_arranging");
        if (hand == 2) {
            const Bytes before = ownCards();
            reconnect();
            EXPECT_EQ(ownCards(), before);
        }
        tap(kSubmit);
        ASSERT_TRUE(waitUntil(isOver, 20)) << "The dealer refused the arrangement";

        const auto& own = *static_cast<BinhBoard&>(board()).ownPlayer<BinhPlayer>();
        EXPECT_FALSE(own.isMisset(kFrontRow));
        wait(7.7f);
        snapshot("binh_result");
        wait(5);
        EXPECT_EQ(moneyAtTheTable(), moneyBefore);
        for (const auto& [number, taken] : table().seats()) {
            EXPECT_TRUE(panelShows(number, table().money(taken)));
        }
    }
}

// All arrange at once, so no seat has the turn.
TEST_F(BinhAgainstTheDealer, ComesBackToTheHandWhereverTheLinkDrops) {
    const auto hasDealt = [] { return ownCards().size() == kBinhCardCount; };
    playThroughDroppedLinks(*this, GameType::Binh,
                            {.moments = {Moment::BeforeDeal, Moment::DuringDeal, Moment::OwnTurn,
                                         Moment::Result, Moment::BetweenHands},
                             .hasTurns = false,
                             .isAsked = [] { return shows(kSubmit); },
                             .move =
                                 [&] {
                                     ASSERT_TRUE(waitUntil(hasDealt));
                                     ASSERT_NO_FATAL_FAILURE(arrangeLikeAnOpponent());
                                     tap(kSubmit);
                                 },
                             .ownCards = [] { return shownCards(CardSet::Large); }});
}

TEST_F(BinhAgainstTheDealer, TakesTheCardsAsTheyLieWhenTheTimeIsUpAndLetsTheUserLeave) {
    sitAtFirstTable(GameType::Binh);
    getReady();
    ASSERT_TRUE(waitFor(kSubmit));
    tap(PathId::BackButton);
    confirmMessage();
    wait(50);
    EXPECT_TRUE(shows(kTimerBox));
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Room; }, kLongestGame));
}

}  // namespace
}  // namespace kovrane

#include "tests/journeys/support/DroppedLinks.h"
#include "tests/journeys/tlmn/TlmnJourney.h"

namespace kovrane {
namespace {

TEST_P(TlmnJourney, PlaysHandAfterHandAgainstTheDealerThroughADroppedLink) {
    sitAtFirstTable(GetParam());
    fillTable();

    for (int hand = 1; hand <= 3; ++hand) {
        getReady();
        ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
        const int moneyBefore = moneyAtTable();
        wait(2);
        picture("deal");
        waitForDeal(30);

        for (int turn = 1; waitForTurn(); ++turn) {
            if (hand == 2 && turn == 2) reconnect();
            if (turn == 3) picture("turn");
            ASSERT_NO_FATAL_FAILURE(takeTurn());
        }

        wait(2.5f);
        picture("result");
        EXPECT_TRUE(shows(PathId::WinnerHalo));
        EXPECT_EQ(moneyAtTable(), moneyBefore);
        expectServersBalances();
    }
}

TEST_P(TlmnJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GetParam(),
                            {.moments = kEveryMoment,
                             .isAsked = [] { return buttons() != Buttons::None; },
                             .move = [this] { takeTurn(); },
                             .ownCards = ownCards});
}

TEST_P(TlmnJourney, TheDealerMovesForAUserWhoseTimeIsUpAndLetsThemLeaveAfterwards) {
    sitAtFirstTable(GetParam()).settings.turnSeconds = 2;
    getReady();
    ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
    tap(PathId::BackButton);
    confirmMessage();
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Room; }, kLongestGame));
}

}  // namespace
}  // namespace kovrane

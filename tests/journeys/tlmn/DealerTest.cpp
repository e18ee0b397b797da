#include "games/shedding/ShedBoard.h"
#include "games/tlmn/TlmnUtils.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/tlmn/TlmnJourney.h"

namespace kovrane {
namespace {

constexpr float kLongestGame = 600;

int moneyAt(standin::Table& table) {
    int total = 0;
    for (const auto& [number, seat] : table.seats()) total += table.money(seat);
    return total;
}

// The lowest cards of the hand, as many as the last play has, that the rules accept.
std::vector<int> choosePlay(const ShedBoard& board) {
    const CardBytes& hand = board.ownPlayer()->hand;
    const auto count = board.trick().empty() ? 1 : std::ssize(board.trick().back().combo.cards);
    for (auto first = std::ssize(hand) - count; first >= 0; --first) {
        const CardBytes cards(hand.begin() + first, hand.begin() + first + count);
        const Verdict verdict = TlmnUtils::judge({cards, {}, board.trick(), true});
        if (std::holds_alternative<Combo>(verdict)) return {cards.begin(), cards.end()};
    }
    return {};
}

TEST_P(TlmnJourney, PlaysHandAfterHandAgainstTheDealerThroughADroppedLink) {
    sitAtFirstTable(GetParam());
    while (const int free = table().freeSeat()) table().setReady(table().seatRegular(free).number);
    const auto isOver = [] { return board().state == BoardState::Result; };

    for (int hand = 1; hand <= 3; ++hand) {
        getReady();
        ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
        const int moneyBefore = moneyAt(table());
        wait(2);
        picture("deal");
        waitForDeal(30);

        for (int turn = 1;; ++turn) {
            ASSERT_TRUE(waitUntil([&] { return isOver() || buttons() != Buttons::None; }, kLongestGame));
            if (isOver()) break;
            if (hand == 2 && turn == 2) reconnect();
            const std::vector<int> cards = choosePlay(static_cast<ShedBoard&>(board()));
            const std::size_t held = ownCards().size();
            tapCards(cards);
            if (turn == 3) picture("turn");
            tap(cards.empty()                ? PathId::PassButton
                : buttons() == Buttons::Lead ? PathId::LeadButton
                                             : PathId::PlayButton);
            wait(0.4f);
            ASSERT_EQ(ownCards().size(), held - cards.size()) << "The dealer refused a play";
        }

        wait(2.5f);
        picture("result");
        EXPECT_TRUE(shows(PathId::WinnerHalo));
        EXPECT_EQ(moneyAt(table()), moneyBefore);
        for (const auto& [number, taken] : table().seats())
            EXPECT_EQ(playerAt(number).money, table().money(taken));
    }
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

#include "tests/journeys/support/ShedJourney.h"

#include "games/shedding/ShedBoard.h"

namespace kovrane {
namespace {

std::vector<int> choosePlay(const ShedBoard& board) {
    const CardBytes& hand = board.ownPlayer()->hand;
    const auto count = board.trick().empty() ? 1 : std::ssize(board.trick().back().combo.cards);
    for (auto first = std::ssize(hand) - count; first >= 0; --first) {
        const CardBytes cards(hand.begin() + first, hand.begin() + first + count);
        CardBytes kept = hand;
        removeCards(kept, cards);
        const Verdict verdict = board.variant().rules.judge({cards, kept, board.trick(), true});
        if (std::holds_alternative<Combo>(verdict)) return {cards.begin(), cards.end()};
    }
    return {};
}

}  // namespace

bool ShedJourney::waitForTurn() {
    EXPECT_TRUE(waitUntil([] { return !board().isPlaying() || buttons() != Buttons::None; }, kLongestGame));
    return buttons() != Buttons::None;
}

void ShedJourney::takeTurn() {
    const std::vector<int> cards = choosePlay(static_cast<ShedBoard&>(board()));
    const std::size_t held = ownCards().size();
    tapCards(cards);
    tap(cards.empty()                ? PathId::PassButton
        : buttons() == Buttons::Lead ? PathId::LeadButton
                                     : PathId::PlayButton);
    wait(0.4f);
    ASSERT_EQ(ownCards().size(), held - cards.size()) << "The dealer refused a play";
}

int ShedJourney::moneyAtTable() const {
    int total = 0;
    for (const auto& [number, taken] : table().seats()) total += table().money(taken);
    return total;
}

void ShedJourney::expectServersBalances() const {
    for (const auto& [number, taken] : table().seats())
        EXPECT_EQ(playerAt(number).money, table().money(taken));
}

}  // namespace kovrane

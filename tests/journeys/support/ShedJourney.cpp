#include "tests/journeys/support/ShedJourney.h"

#include <numeric>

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

void ShedJourney::expectReadableResult(int cardsLeft) {
    constexpr Size kCorner{17, 30};
    const Bytes lastPlay{47, 43, 39};
    enterTable(arrangeTable(dialect_.game, kMe, {2, 3, 4}));
    giveHands(lastPlay);
    table().start(ownId());
    waitForDeal(12);
    plays(kMe, kStraight, lastPlay, {.place = 1});
    std::vector<Rect> played;
    for (const int card : lastPlay) played.push_back(boxOf(cardPicture(card, CardSet::Small)));
    seat(kMe).data = seatBytes({}, 1);
    for (const int number : {2, 3, 4}) {
        Bytes cards(cardsLeft);
        std::iota(cards.begin(), cards.end(), (number - 2) * cardsLeft);
        seat(number).data = seatBytes(cards);
    }
    finishWith({kMe, 2, 3, 4});
    wait(2.5f);
    EXPECT_THAT(coveredReadings(), testing::IsEmpty());

    // The last trick stays where it lies unless an open hand would cover it.
    bool isInTheWay = false;
    for (int card = 0; card < 3 * cardsLeft; ++card) {
        const Rect box = boxOf(cardPicture(card, CardSet::Small));
        for (const Rect& playedCard : played) isInTheWay = isInTheWay || box.intersectsRect(playedCard);
    }
    for (std::size_t i = 0; i < lastPlay.size() && !isInTheWay; ++i) {
        EXPECT_EQ(boxOf(cardPicture(lastPlay[i], CardSet::Small)).origin, played[i].origin);
    }

    std::vector<Sight> covers{"-1.500", PathId::SecondPlace, PathId::ThirdPlace, PathId::FourthPlace,
                              PathId::LoseResult};
    for (const int card : lastPlay) covers.push_back(cardPicture(card, CardSet::Small));
    for (int card = 0; card < 3 * cardsLeft; ++card) {
        const Rect box = boxOf(cardPicture(card, CardSet::Small));
        const Rect corner{{box.getMinX(), box.getMaxY() - kCorner.height - 1}, kCorner};
        for (const Sight& cover : covers) {
            for (const engine::Shown& shown : cover.find())
                EXPECT_FALSE(worldBox(shown.node).intersectsRect(corner)) << cover.name() << " on " << card;
        }
    }
}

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

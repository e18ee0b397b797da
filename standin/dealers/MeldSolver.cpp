#include "standin/dealers/MeldSolver.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin::melds {
namespace {

// Every selection of the cards that holds the first one and is a meld.
std::vector<Bytes> meldsOfFirst(const Bytes& cards) {
    const int first = cards.front();
    std::vector<Bytes> selections{{cards.front()}};
    for (const int card : cards) {
        if (card == first || (card / kSuits != first / kSuits && card % kSuits != first % kSuits)) continue;
        for (std::size_t i = 0, count = selections.size(); i < count; ++i) {
            selections.push_back(with(selections[i], card));
        }
    }
    std::erase_if(selections, [](const Bytes& selection) { return !isMeld(selection); });
    for (Bytes& meld : selections) std::ranges::sort(meld);
    return selections;
}

}  // namespace

bool isMeld(Bytes cards) {
    std::ranges::sort(cards);
    const auto changesRank = [](int a, int b) { return a / kSuits != b / kSuits; };
    const auto breaksRun = [](int a, int b) { return b - a != kSuits; };
    return cards.size() >= 3 && (std::ranges::adjacent_find(cards, changesRank) == cards.end() ||
                                 std::ranges::adjacent_find(cards, breaksRun) == cards.end());
}

int pointsOf(const Bytes& cards) {
    int points = 0;
    for (const int card : cards) points += card / kSuits + 1;
    return points;
}

Bytes with(Bytes cards, int card) {
    cards.push_back(static_cast<std::uint8_t>(card));
    return cards;
}

std::optional<Bytes> without(Bytes cards, const Bytes& removed) {
    for (const std::uint8_t card : removed) {
        if (std::erase(cards, card) == 0) return std::nullopt;
    }
    return cards;
}

int countShared(const Bytes& cards, const Bytes& others) {
    int shared = 0;
    for (const std::uint8_t card : cards) shared += static_cast<int>(std::ranges::count(others, card));
    return shared;
}

std::optional<Arrangement> arrange(const Bytes& cards, const Bytes& taken) {
    if (cards.empty()) return Arrangement{};
    const Bytes first{cards.front()};
    std::optional<Arrangement> best;
    if (countShared(first, taken) == 0) best = arrange(*without(cards, first), taken);
    if (best) best->points += pointsOf(first);

    for (const Bytes& meld : meldsOfFirst(cards)) {
        if (countShared(meld, taken) > 1) continue;
        std::optional<Arrangement> rest = arrange(*without(cards, meld), taken);
        if (!rest || (best && best->points <= rest->points)) continue;
        rest->melds.push_back(meld);
        best = rest;
    }
    return best;
}

std::optional<Discard> chooseDiscard(const Bytes& cards, const Bytes& taken) {
    std::optional<Discard> best;
    for (const std::uint8_t card : cards) {
        if (countShared({card}, taken) > 0) continue;
        const std::optional<Arrangement> rest = arrange(*without(cards, {card}), taken);
        if (rest && (!best || rest->points < best->rest.points)) best = {card, *rest};
    }
    return best;
}

}  // namespace standin::melds

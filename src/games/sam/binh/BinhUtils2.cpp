#include "games/sam/binh/BinhUtils2.h"

#include <algorithm>

#include "games/sam/binh/BinhUtils.h"
#include "utils/Reversed.h"

namespace kovrane::BinhUtils2 {
namespace {

using enum BinhHandType;
using Groups = std::vector<CardBytes>;

constexpr std::size_t kShort = kRowLength[kFrontRow];
constexpr std::size_t kLong = kRowLength[kBackRow];
constexpr int kPairsInSpecial = 6;

constexpr int colourOf(CardByte card) {
    return suitOf(card) / 2;
}

// The cards that share a key, in ascending order of the keys.
Groups groupBy(const CardBytes& cards, int (*keyOf)(CardByte)) {
    Groups groups(kBinhTopRank + 1);
    for (const CardByte card : cards) groups[keyOf(card)].push_back(card);
    std::erase(groups, CardBytes{});
    return groups;
}

BinhArrangement layOut(BinhHandType type, const CardBytes& backFirst) {
    BinhArrangement hands;
    auto next = backFirst.begin();
    for (const BinhRow row : Utils::reversed(kBinhRows)) {
        const CardBytes cards(next, next + kRowLength[row]);
        hands[row] = {type, cards, cards};
        next += kRowLength[row];
    }
    return hands;
}

// One group of three goes to the front, and the others must fill the back and the middle without a remainder.
std::optional<BinhArrangement> layOutGroups(BinhHandType type, Groups groups) {
    const auto isLong = [](const CardBytes& group) { return group.size() % kLong == 0; };
    const auto rest = std::stable_partition(groups.begin(), groups.end(), isLong);
    if (groups.end() - rest != 1 || rest->size() != kShort) return std::nullopt;

    CardBytes backFirst;
    for (const CardBytes& group : groups) backFirst.insert(backFirst.end(), group.begin(), group.end());
    return layOut(type, backFirst);
}

bool isSixPairs(const Groups& byRank) {
    std::size_t pairs = 0;
    for (const CardBytes& group : byRank) pairs += group.size() / 2;
    return pairs == kPairsInSpecial;
}

// Each card continues the oldest run that has room for it. An ace that counts low is a number below 4 here.
std::optional<BinhArrangement> layStraights(const CardBytes& descending, std::size_t shortRun) {
    Groups runs;
    const auto takes = [&](std::size_t run, CardByte card) {
        return rankOf(runs[run].back()) == rankOf(card) + 1 &&
               runs[run].size() < (run == shortRun ? kShort : kLong);
    };
    for (const CardByte card : descending) {
        std::size_t run = 0;
        while (run < runs.size() && !takes(run, card)) ++run;
        if (run == runs.size()) runs.emplace_back();
        runs[run].push_back(card);
    }
    if (runs.size() != kBinhRows.size()) return std::nullopt;

    for (CardBytes& run : runs) {
        if (rankOf(run.back()) == 0) run.back() += kDeckSize;
    }
    return layOutGroups(ThreeStraights, runs);
}

// Aces are counted low one after another, but never both of two or all of three: the server does not take
// that for a special.
std::optional<BinhArrangement> findThreeStraights(CardBytes descending) {
    for (std::size_t next = 0;; ++next) {
        for (std::size_t shortRun = 0; shortRun < kBinhRows.size(); ++shortRun) {
            if (auto straights = layStraights(descending, shortRun)) return straights;
        }
        if (rankOf(descending[next]) != kBinhTopRank) return std::nullopt;
        descending[next] -= kDeckSize;
        descending = BinhUtils::sortDescending(std::move(descending));
    }
}

}  // namespace

std::optional<BinhArrangement> findSpecial(const CardBytes& cards) {
    if (cards.size() != kBinhCardCount || !std::ranges::all_of(cards, isBinhCard)) return std::nullopt;

    const CardBytes descending = BinhUtils::sortDescending(cards);
    const Groups bySuit = groupBy(descending, suitOf);
    const Groups byRank = groupBy(descending, rankOf);
    if (bySuit.size() == 1) return layOut(OneSuit, descending);
    if (byRank.size() == kBinhCardCount) return layOut(ThirteenRanks, descending);
    if (groupBy(descending, colourOf).size() == 1) return layOut(OneColour, descending);
    if (isSixPairs(byRank)) return layOut(SixPairs, descending);
    if (auto flushes = layOutGroups(ThreeFlushes, bySuit)) return flushes;
    if (std::ranges::count(byRank, kSuitCount, &CardBytes::size) > 0) return std::nullopt;
    return findThreeStraights(descending);
}

}  // namespace kovrane::BinhUtils2

#include "games/tabirdla/TaBirdlaUtils.h"

#include <algorithm>
#include <utility>

namespace kovrane::TaBirdlaUtils {
namespace {

// Every way to give each taken card a meld of three that shares no card with the others. Without taken cards
// there is one way, which needs no meld.
std::vector<Melds> findCandidates(const CardBytes& hand, const CardBytes& taken) {
    if (taken.size() > kWinningTakes) return {};
    std::vector<Melds> candidates{{}};
    for (const CardByte card : taken) {
        const Melds melds = findMeldsWith(card, hand);
        for (const Melds& earlier : std::exchange(candidates, {})) {
            for (const Meld& meld : melds) {
                if (countShared(meld, flattenMelds(earlier)) > 0) continue;
                candidates.push_back(earlier);
                candidates.back().push_back(meld);
            }
        }
    }
    return candidates;
}

// Sorts the cards so that melds of that kind lie together, and removes the first three that make one.
std::optional<Meld> takeMeldOfKind(CardBytes& cards, bool run) {
    std::ranges::sort(cards, {}, [run](CardByte card) { return std::pair{run ? suitOf(card) : 0, card}; });
    for (std::size_t first = 0; first + kLeastMeldSize <= cards.size(); ++first) {
        const Meld meld{cards[first], cards[first + 1], cards[first + 2]};
        if (!(run ? isRun(meld) : isSet(meld))) continue;
        cards = cardsNotIn(meld, cards);
        return meld;
    }
    return std::nullopt;
}

std::optional<Meld> takeOneMeld(CardBytes& cards, MeldOrder order) {
    const bool runsFirst = order == MeldOrder::RunsFirst;
    const auto meld = takeMeldOfKind(cards, runsFirst);
    return meld ? meld : takeMeldOfKind(cards, !runsFirst);
}

void extendMelds(Melds& melds, CardBytes leftovers) {
    for (std::size_t before = 0; before != leftovers.size();) {
        before = leftovers.size();
        for (std::size_t index = 0; index < leftovers.size(); ++index) {
            for (Meld& meld : melds) {
                if (index == leftovers.size() || !canExtend(meld, leftovers[index])) continue;
                meld.push_back(leftovers[index]);
                leftovers.erase(leftovers.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
}

// The fixed melds stay in front, though they may grow.
Melds arrangeAround(Melds fixed, const CardBytes& hand, MeldOrder order) {
    CardBytes leftovers = cardsOutsideMelds(hand, fixed);
    while (true) {
        const std::optional<Meld> meld = takeOneMeld(leftovers, order);
        if (!meld) break;
        fixed.push_back(*meld);
    }
    extendMelds(fixed, leftovers);
    return fixed;
}

// Not a stable sort: the order that it leaves among melds of one kind decides where a card is sent.
void sortByKind(TableMelds& targets, MeldOrder order) {
    const auto isPreferred = [order](const TaBirdlaCardPhom& target) {
        return isRun(target.cards) == (order == MeldOrder::RunsFirst);
    };
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        if (isPreferred(*target)) continue;
        const auto preferred = std::find_if(target, targets.end(), isPreferred);
        if (preferred != targets.end()) std::iter_swap(target, preferred);
    }
}

bool sendOne(CardByte card, TableMelds& targets, Sends& sends) {
    const auto target = std::ranges::find_if(
        targets, [card](const TaBirdlaCardPhom& meld) { return canExtend(meld.cards, card); });
    if (target == targets.end()) return false;
    target->cards.push_back(card);

    const auto send = std::ranges::find_if(sends, [&](const TaBirdlaCardGui& each) {
        return each.ownerId == target->ownerId && each.meldIndex == target->meldIndex;
    });
    if (send == sends.end()) {
        sends.push_back({target->ownerId, target->meldIndex, {card}});
    } else {
        send->cards.push_back(card);
    }
    return true;
}

}  // namespace

std::optional<Melds> checkTake(const CardBytes& hand, CardBytes taken, CardByte card) {
    taken.push_back(card);
    const std::vector<Melds> candidates = findCandidates(hand, taken);
    return candidates.empty() ? std::nullopt : std::optional{candidates.front()};
}

bool checkDiscard(const CardBytes& hand, const CardBytes& taken, CardByte card) {
    return taken.size() < kWinningTakes && !findCandidates(cardsNotIn({card}, hand), taken).empty();
}

Melds findBestArrangement(const CardBytes& hand, const CardBytes& taken, MeldOrder order) {
    std::vector<Melds> candidates = findCandidates(hand, taken);
    if (candidates.empty()) candidates.emplace_back();
    Melds best;
    for (const Melds& candidate : candidates) {
        Melds arrangement = arrangeAround(candidate, hand, order);
        if (arrangement.size() > best.size()) best = std::move(arrangement);
    }
    return best;
}

Melds findBestOfBothOrders(const CardBytes& hand, const CardBytes& taken, MeldOrder& order) {
    const Melds setsFirst = findBestArrangement(hand, taken, MeldOrder::SetsFirst);
    const Melds runsFirst = findBestArrangement(hand, taken, MeldOrder::RunsFirst);
    if (setsFirst.size() == runsFirst.size()) return order == MeldOrder::SetsFirst ? setsFirst : runsFirst;
    order = MeldOrder::RunsFirst;
    return setsFirst.size() > runsFirst.size() ? setsFirst : runsFirst;
}

CardBytes arrangeHand(const CardBytes& hand, const CardBytes& taken, MeldOrder order) {
    Melds groups = findBestArrangement(hand, taken, order);
    groups.push_back(cardsOutsideMelds(hand, groups));
    std::ranges::sort(groups.back());
    return flattenMelds(groups);
}

std::optional<Melds> findWinByTakes(const CardBytes& hand, const CardBytes& taken, MeldOrder order) {
    const std::vector<Melds> candidates = findCandidates(hand, taken);
    if (candidates.empty()) return std::nullopt;
    Melds melds = arrangeAround(candidates.back(), hand, order);
    melds.resize(taken.size());
    return cardsOutsideMelds(hand, melds).size() <= 1 ? std::optional{melds} : std::nullopt;
}

Sends findSendTargets(CardBytes cards, TableMelds targets, MeldOrder order) {
    sortByKind(targets, order);
    Sends sends;
    placeCards(cards, [&](CardByte card) { return sendOne(card, targets, sends); });
    return sends;
}

std::optional<Sends> findTargetsForAll(const CardBytes& cards, const TableMelds& targets) {
    for (const MeldOrder order : {MeldOrder::SetsFirst, MeldOrder::RunsFirst}) {
        Sends sends = findSendTargets(cards, targets, order);
        if (flattenSends(sends).size() == cards.size()) return sends;
    }
    return std::nullopt;
}

CardBytes flattenSends(const Sends& sends) {
    CardBytes cards;
    for (const TaBirdlaCardGui& send : sends) cards.insert(cards.end(), send.cards.begin(), send.cards.end());
    return cards;
}

}  // namespace kovrane::TaBirdlaUtils

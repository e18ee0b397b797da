#include "games/shedding/Combo.h"

#include <algorithm>
#include <functional>

#include "core/CardImages.h"

namespace kovrane {
namespace {

ComboType plainType(const CardBytes& descending) {
    if (descending.empty()) return ComboType::Invalid;
    if (isRun(descending, descending.size())) {
        switch (descending.size()) {
            case 1: return ComboType::Single;
            case 2: return ComboType::Pair;
            case 3: return ComboType::Triple;
            case 4: return ComboType::FourOfAKind;
        }
    }
    const bool isStraight =
        descending.size() > 2 && rankOf(descending.front()) < kTopRank && isRun(descending, 1);
    return isStraight ? ComboType::Straight : ComboType::Invalid;
}

}  // namespace

CardBytes sortedDescending(CardBytes cards) {
    std::ranges::sort(cards, std::greater{});
    return cards;
}

bool isRun(std::span<const CardByte> descending, std::size_t width) {
    for (std::size_t i = 0; i < descending.size(); ++i) {
        if (rankOf(descending[i]) != rankOf(descending.front()) - static_cast<int>(i / width)) return false;
    }
    return descending.size() % width == 0;
}

Combo classifyPlain(CardBytes cards) {
    CardBytes descending = sortedDescending(std::move(cards));
    return {plainType(descending), std::move(descending)};
}

bool isCut(const Combo& combo, const Trick& trick) {
    return combo.type >= ComboType::ThreePairRun && !trick.empty();
}

void removeCards(CardBytes& hand, const CardBytes& played) {
    for (const CardByte card : played) {
        auto held = std::ranges::find(hand, card);
        if (held == hand.end()) held = std::ranges::find(hand, kFaceDownCard);
        if (held != hand.end()) hand.erase(held);
    }
}

}  // namespace kovrane

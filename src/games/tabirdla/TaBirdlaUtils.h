#pragma once

#include "games/tabirdla/FullArrangement.h"
#include "games/tabirdla/Melds.h"

namespace kovrane {

// Which kind of meld a search prefers where a card could serve in either.
enum class MeldOrder { SetsFirst, RunsFirst };

// A meld that lies on the table.
struct TaBirdlaCardPhom {
    int ownerId = 0;
    // Among its owner's melds, from 0.
    int meldIndex = 0;
    Meld cards;
};

// Cards that go from a hand onto one meld on the table.
struct TaBirdlaCardGui {
    int ownerId = 0;
    int meldIndex = 0;
    CardBytes cards;

    bool operator==(const TaBirdlaCardGui&) const = default;
};

using TableMelds = std::vector<TaBirdlaCardPhom>;
using Sends = std::vector<TaBirdlaCardGui>;

}  // namespace kovrane

// The rules that the client applies before it asks the server. `taken` are the cards of the hand that were
// taken from other players' discards, oldest first. Each of them needs a meld of its own.
namespace kovrane::TaBirdlaUtils {

// Taking this many cards wins the game.
inline constexpr int kWinningTakes = 3;

// One meld for each taken card, the new one last, or nothing when the card may not be taken.
std::optional<Melds> checkTake(const CardBytes& hand, CardBytes taken, CardByte card);
// Whether the taken cards keep their melds without this card. A player who holds three must declare instead.
bool checkDiscard(const CardBytes& hand, const CardBytes& taken, CardByte card);

// The arrangement with the most melds, however few cards they hold, and the first among equals.
Melds findBestArrangement(const CardBytes& hand, const CardBytes& taken, MeldOrder order);
// The better of both orders; `order` settles a tie. Where they differ, it is left at RunsFirst.
Melds findBestOfBothOrders(const CardBytes& hand, const CardBytes& taken, MeldOrder& order);
// The melds of the best arrangement, then the other cards from low to high.
CardBytes arrangeHand(const CardBytes& hand, const CardBytes& taken, MeldOrder order);
// The melds of the taken cards, if they leave at most one card of the hand over.
std::optional<Melds> findWinByTakes(const CardBytes& hand, const CardBytes& taken, MeldOrder order);

// Where the cards can be sent. A card may go onto a run that an earlier one has extended.
Sends findSendTargets(CardBytes cards, TableMelds targets, MeldOrder order);
// Nothing unless every one of the cards finds a meld.
std::optional<Sends> findTargetsForAll(const CardBytes& cards, const TableMelds& targets);
CardBytes flattenSends(const Sends& sends);

}  // namespace kovrane::TaBirdlaUtils

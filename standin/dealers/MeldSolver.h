#pragma once

#include <optional>
#include <vector>

#include "standin/Wire.h"

// How the stand-in judges and plays the meld game. A card is four times its rank, from the ace, plus its
// suit.
namespace standin::melds {

struct Arrangement {
    std::vector<Bytes> melds;
    // Of the cards that are in no meld.
    int points = 0;
};

bool isMeld(Bytes cards);
int pointsOf(const Bytes& cards);
Bytes with(Bytes cards, int card);
// Nothing unless every one of `removed` is there.
std::optional<Bytes> without(Bytes cards, const Bytes& removed);
int countShared(const Bytes& cards, const Bytes& others);

// The arrangement with the fewest points among those that give each taken card a meld of its own.
std::optional<Arrangement> arrange(const Bytes& cards, const Bytes& taken);

struct Discard {
    int card = 0;
    // What the rest of the hand is worth at best.
    Arrangement rest;
};

// The card that the hand misses least, if the taken cards allow any.
std::optional<Discard> chooseDiscard(const Bytes& cards, const Bytes& taken);

}  // namespace standin::melds

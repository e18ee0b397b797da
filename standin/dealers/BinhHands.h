#pragma once

#include <array>

#include "standin/Wire.h"

// What the hands of Binh are worth. A card is four times its rank, from the two's 1 to the ace's 13, plus its
// suit. Thirteen cards lie in rows of three, five and five.
namespace standin::binh {

constexpr int kRows = 3;
constexpr int kNoSpecial = 0;

struct Hand {
    int type = 0;
    // The cards that decide come first.
    Bytes cards;
    // How many of them make the type.
    int comboSize = 0;
};
using Rows = std::array<Hand, kRows>;

Rows evaluateRows(const Bytes& cards);
bool beats(const Hand& hand, const Hand& other);
bool isMisset(const Rows& rows);
// Three flushes and three straights count only when the cards lie that way.
int specialOf(const Bytes& cards);

// The best five cards for the back, then the best five of the rest for the middle.
Bytes arrangeGreedily(Bytes cards);

}  // namespace standin::binh

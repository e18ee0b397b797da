#pragma once

#include "games/betting/CardRow.h"

namespace kovrane {

// The two cards of a seat.
class PohkerCard : public CardRow {
public:
    using CardRow::CardRow;

    // Draws the hand anew, with the winning cards lifted and yellow.
    void showWinningCards(const CardBytes& hand, const CardBytes& winningCards);
};

// The row of shared cards in the middle of the table.
class PohkerOpenCard : public engine::Node {
public:
    PohkerOpenCard();

    void clear() { removeAllChildren(); }
    // At once, and centred.
    void showCards(const CardBytes& cards);
    // From the left edge, with the winning cards lifted and yellow.
    void showWinningCards(const CardBytes& cards, const CardBytes& winningCards);

    // A card has landed, in a row that is growing to `cardCount`. The last one centres the row.
    void addCard(CardByte card, int cardCount);
    // In the parent's space, where the flight of card number `index` of such a row ends.
    Vec2 getNextCardPosition(int index, int cardCount) const;

private:
    engine::Node* placeCard(CardByte card, Vec2 position);
};

}  // namespace kovrane

#pragma once

#include "games/sam/binh/BinhHand.h"

// The rules for a hand of three or five cards, and for the order of a player's three hands.
namespace kovrane::BinhUtils {

CardBytes sortDescending(CardBytes cards);

// Any size but three and five gives BinhHandType::None.
BinhHand evaluate(CardBytes cards);

// Whether `other` is at least as strong. Ranks are compared as far as the shorter hand goes, and the suit of
// the leading card decides between equal ones.
bool isBeatenBy(const BinhHand& hand, const BinhHand& other);

// The hands that thirteen cards form as they lie. If they are out of order, all three are mis-set.
BinhArrangement evaluateRows(const CardBytes& cards);

// Front, middle and back in one list.
CardBytes cardsOf(const BinhArrangement& arrangement);

}  // namespace kovrane::BinhUtils

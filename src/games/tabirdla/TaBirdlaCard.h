#pragma once

#include "games/tabirdla/TaBirdlaLayout.h"
#include "games/table/DraggableHand.h"

namespace kovrane {

class OBoard;
struct SeatView;

// The hand of one view. The bottom one is the row of large cards that the user selects from; the others hold
// small cards, and only while the table shows a result.
class TaBirdlaCard : public DraggableHand {
public:
    TaBirdlaCard(const SeatView& seat, const OBoard* board);

    // Taken cards are tinted.
    void setCards(const CardBytes& hand, const CardBytes& taken);
    // Adds what the row lacks of the hand's end, and leaves the selection alone.
    void appendNewCards(const CardBytes& hand);
    void clear();
    // Lowers all others.
    void raiseCards(const CardBytes& cards);

    // These are points of the scene, and for the bottom view only.
    Vec2 slotPosition(int slot) const;
    // A card that is not in the row stands in for the one that lies `fromEnd` before its last.
    Vec2 cardPosition(CardByte card, int fromEnd) const;
    Vec2 discardStartPosition() const;

private:
    // The scene keeps it alive.
    const OBoard* board_;
    bool isBottom_;
    const tabirdla::ViewLayout& layout_;
    RefPtr<engine::Node> smallCards_;
};

}  // namespace kovrane

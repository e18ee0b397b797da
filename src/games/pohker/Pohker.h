#pragma once

#include "games/pohker/FiveCardScene.h"
#include "games/pohker/PohkerCards.h"

namespace kovrane {

class TurnBoard;

// The table for six with shared cards in its middle.
class Pohker : public FiveCardScene {
public:
    explicit Pohker(TurnBoard& board);

    PohkerOpenCard& openCards() const { return *openCards_; }
    // Flies a shared card face down from the croupier to that point.
    CardDeal* dealOpenCard(Vec2 target, Callback<CardDeal*> onLanded);

private:
    void clearGameView() override;

    RefPtr<PohkerOpenCard> openCards_;
};

}  // namespace kovrane

#pragma once

#include <vector>

#include "core/Types.h"
#include "engine/Layer.h"
#include "games/shedding/Combo.h"

namespace kovrane {

// The middle of the table, where the plays of the trick lie in loose fans. All but the newest are grey.
class ShedOut : public engine::Layer {
public:
    ShedOut();

    // Where in the area the cards of one play land.
    static std::vector<Vec2> randomOffsets(int count);

    // Greys what lies here and answers the number of the play that comes next.
    int dimPlays();
    // A card whose play was covered while it flew is grey too.
    void addCard(CardByte card, Vec2 offset, int playNumber);
    void showPlays(const Trick& trick);
    void clear() { removeAllChildren(); }

    // Where the cards lie, in the parent's space.
    std::vector<Rect> cardBoxes() const;
    // Slides down below the hands that the side seats lay open, and back into place at once.
    void stepAside();
    void stepBack();

private:
    int newestPlay_ = 0;
};

}  // namespace kovrane

#pragma once

#include "engine/Layer.h"
#include "games/tabirdla/TaBirdlaLayout.h"
#include "games/table/CardBytes.h"

namespace kovrane {

struct SeatView;

// The row of a player's discards.
class TaBirdlaOut : public engine::Layer {
public:
    explicit TaBirdlaOut(const SeatView& seat);

    void showCards(const CardBytes& cards);

    // The points of the scene where the next discard lands, and from which a taken one leaves.
    Vec2 landingPosition() const;
    Vec2 takeStartPosition() const;

private:
    int getCardCount() const { return static_cast<int>(getChildren().size()); }

    const tabirdla::ViewLayout& layout_;
};

}  // namespace kovrane

#pragma once

#include "engine/Layer.h"
#include "games/tabirdla/Melds.h"
#include "games/tabirdla/TaBirdlaLayout.h"

namespace kovrane {

struct SeatView;

// The melds that a player has laid down, one to a row.
class TaBirdlaPhom : public engine::Layer {
public:
    explicit TaBirdlaPhom(const SeatView& seat);

    // A taken card that is in none of the melds gets a row of its own, except in the bottom view, whose hand
    // shows it.
    void showMelds(Melds rows, const CardBytes& taken);

    // The points of the scene where sent cards, a laid-down card and a taken card land.
    Vec2 meldPosition(int meldIndex, int meldCount) const;
    Vec2 cardPosition(int index, int meldSize, int row) const;
    Vec2 takenCardPosition(int earlierTakes) const;

private:
    bool isBottom_;
    const tabirdla::ViewLayout& layout_;
};

}  // namespace kovrane

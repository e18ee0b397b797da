#pragma once

#include "games/table/ResultEffect.h"

namespace engine {
class Label;
}

namespace kovrane {

class TaBirdlaPlayer;

// The result at one seat: the points that were left in the hand, a badge for the place or for the way in
// which the game was won, and the money.
class TaBirdlaResult : public ResultEffect {
public:
    explicit TaBirdlaResult(const SeatView& seat);

    void hide() override;

    // The badge alone, for a game that had ended before the user came.
    void drawResult(const TaBirdlaPlayer& player);
    // The points at once, the badge a second later, and the payment after another.
    void showResult(TaBirdlaPlayer& player, int winnerId);

private:
    void prepare(const TaBirdlaPlayer& player);
    Vec2 pointsBoxPosition(Size box) const;

    RefPtr<engine::Sprite> pointsBox_;
    RefPtr<engine::Label> pointsLabel_;
};

}  // namespace kovrane

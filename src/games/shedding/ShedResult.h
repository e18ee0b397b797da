#pragma once

#include "games/shedding/ShedVariant.h"
#include "games/table/ResultEffect.h"

namespace kovrane {

class OPlayer;

// The badge on the panel of a player who is out while the game goes on.
class ShedRank : public engine::Node {
public:
    explicit ShedRank(const SeatView& seat);

    // A place that has no picture shows the picture of the last place, if there was one.
    void show(int place);
    void hide() { setVisible(false); }
};

// How a game ended for one seat.
class ShedResult : public ResultEffect {
public:
    ShedResult(const SeatView& seat, const PlaceImages& titles, bool hasWinnerBanner = true,
               EffectPlace effectPlace = EffectPlace::OnPanel)
        : ResultEffect(seat, effectPlace), titles_(titles), hasWinnerBanner_(hasWinnerBanner) {}

    // Starts the animation, and prepares the title and the amount for showTitle and slideInAmount.
    void showOutcome(const OPlayer& player);

private:
    virtual void prepareAmount(int change);
    virtual Vec2 titleCenter() const;

    PlaceImages titles_;
    bool hasWinnerBanner_;
};

}  // namespace kovrane

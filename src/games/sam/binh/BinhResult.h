#pragma once

#include "games/table/ResultEffect.h"

namespace kovrane {

// What a seat has won or lost, on one of its hands or in all. Each display replaces the one before.
class BinhResult : public ResultEffect {
public:
    explicit BinhResult(const SeatView& seat) : ResultEffect(seat, EffectPlace::WithBanner) {}

    // For one hand: the animation, then the title, then the amount, which all stay.
    void showResult(int gain, bool isMisset);
    void hideAmount();
    // For the game: only the amount, which rises and fades away. Nothing shows for 0.
    void showMoney(int amount);

private:
    // Right of the user's own panel.
    void setOwnAmount(int amount);
    // Below the name plate of another seat.
    void setAmountBelowName(int amount);
    // The amount and the title of one hand, with its sound.
    void placeHandResult(int gain, bool isMisset);
    void riseAmount();
};

}  // namespace kovrane

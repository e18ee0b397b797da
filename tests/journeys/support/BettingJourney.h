#pragma once

#include "games/betting/BettingPlayer.h"
#include "tests/journeys/support/DroppedLinks.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {

// A visit to a table with a pot.
class BettingJourney : public TableJourney {
public:
    static constexpr int kNobody = standin::Table::kNobody;

    // Takes the amount from the seat's balance, and reports the call, raise or all-in. Seat 0 is nobody.
    void reportBet(int seatNumber, int subCommand, int amount, int nextSeat);
    void reportFold(int seatNumber, int subCommand, int nextSeat);
    // Sends the body cut off at every length short of its own.
    void actCutShort(int seatNumber, int subCommand, const Bytes& body);

    // Drags the knob to this distance from the minimum.
    void slideTo(float x);
    // The figures on show; empty when there is none.
    static std::string sliderText();
    static std::string potText();
    std::string betText(int seatNumber) const { return textIn(bettorAt(seatNumber).betView()); }
    BettingPlayer& bettorAt(int seatNumber) const {
        return static_cast<BettingPlayer&>(playerAt(seatNumber));
    }
    // The pictures in a seat's row, face-down cards as -1.
    std::vector<int> cardsAt(int seatNumber) const;
    // The pictures that draw a visible pixel where the slider does, whichever is drawn over the other.
    static std::vector<engine::Shown> underTheSlider();
    // The user's own cards are those of the user's row.
    std::vector<Rect> ownCardBoxes() const override;
    // The same, named with the end, with the knob dragged to the least and then to the most. Pictures within
    // the widgets `besides` are left out.
    std::vector<std::string> underTheSliderAtEitherEnd(
        std::initializer_list<const engine::Node*> besides = {});
    // The positions in the user's hand of the cards over which a part of the slider is drawn.
    std::vector<int> ownCardsUnderTheSlider() const;
    // The call, raise, all-in and fold buttons that are on offer, in that order.
    static std::vector<PathId> offeredMoves();
    // At a dealer's table with turns: the user takes the first of the moves on offer.
    HandCourse takingTheFirstMove();

    // At a dealer's table: gets ready and runs `play` several times a second until the hand is over, then
    // waits for the next round. No money may appear or vanish.
    void playHand(const std::function<void()>& play);

private:
    // Whether the two sprites draw a visible pixel at one place.
    static bool drawnTogether(const engine::Shown& one, const engine::Shown& other);
    static bool drawsAt(const engine::Shown& sprite, Vec2 point);
    static std::string textIn(const engine::Node& widget);
};

}  // namespace kovrane

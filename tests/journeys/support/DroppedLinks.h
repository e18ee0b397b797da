#pragma once

#include <functional>
#include <vector>

#include "tests/journeys/support/TableJourney.h"

namespace kovrane {

// The moments of a hand at which the link may drop.
enum class Moment { BeforeDeal, DuringDeal, OwnTurn, OpponentsTurn, Result, BetweenHands };
inline const std::vector<Moment> kEveryMoment{Moment::BeforeDeal, Moment::DuringDeal,
                                              Moment::OwnTurn,    Moment::OpponentsTurn,
                                              Moment::Result,     Moment::BetweenHands};

// How one game is played against the dealer, as far as a visit through dropped links needs to know.
struct HandCourse {
    // Those that the game has.
    std::vector<Moment> moments;
    // Whether the game gives the turn to one seat at a time, with a ring that shows whose it is.
    bool hasTurns = true;
    // Whether the user is asked to move now.
    std::function<bool()> isAsked;
    // Makes a move that the dealer accepts.
    std::function<void()> move;
    // The user's cards on show, face-down ones as -1.
    std::function<std::vector<int>()> ownCards;
};

// Sits down at the first table that the game's dealer runs and plays hand after hand, letting the link drop
// once at each moment of the course. Each time the client must log in again and show the table as the server
// holds it: the same seat, the cards that the user was dealt, whose turn it is and every balance. Each hand
// must then go on to its end.
void playThroughDroppedLinks(TableJourney& visit, GameType game, const HandCourse& course);

}  // namespace kovrane

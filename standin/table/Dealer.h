#pragma once

#include <functional>
#include <memory>

#include "standin/Wire.h"

namespace standin {

class Table;
struct Seat;

// The rules and the opponents of one game. A dealer is made when the user enters a table and dropped, with
// its timed steps, when the user leaves. The players dealt in keep their seats until it calls Table::finish.
class Dealer {
public:
    virtual ~Dealer() = default;

    // Everybody is ready and has become SeatState::Playing: fill in each seat's data and call Table::start.
    virtual void deal() = 0;
    // The user, who is playing, has sent a move. It may be out of turn or against the rules.
    virtual void onAction(int subCommand, Reader& arguments) = 0;
    // The table is about to be described to the user, during a game or between two: bring Table::data and
    // each seat's data up to date, showing only what the user may see.
    virtual void describe() = 0;
    // The cards that the seat holds in the current or last game, the user's included; empty if it was not
    // dealt in.
    virtual Bytes cardsOf(const Seat& seat) const = 0;
};

using DealerFactory = std::function<std::unique_ptr<Dealer>(Table&)>;

}  // namespace standin

#pragma once

#include "standin/table/Table.h"

namespace bench {

// Seats a regular on every free seat and has everybody get ready. At a full table the dealer goes on to deal
// one hand after another, which the user only watches.
inline void fillAndGetReady(standin::Table& table) {
    while (const int free = table.freeSeat()) table.seatRegular(free);
    for (const auto& [number, seat] : table.seats()) table.setReady(number);
}

}  // namespace bench

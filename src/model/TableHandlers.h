#pragma once

namespace kovrane {

// Routes the messages of the hall, the room and the table to OHall, ORoom and OGame, and tells the core which
// game is being played.
void registerTableHandlers();

}  // namespace kovrane

#pragma once

#include "core/GameType.h"

// Lookups in the tables that the server sent to Ongvit.
namespace kovrane::Utils {

// False for a game that is closed or not in the game list.
bool isGameOpen(GameType gameType);

// The payment level that a payment score gives, or 0 when no row of the table holds it.
int getLevelFromList(int value);

}  // namespace kovrane::Utils

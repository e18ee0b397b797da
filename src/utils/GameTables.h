#pragma once

#include <string>

#include "core/GameType.h"

// Fixed facts about games, levels and rooms.
namespace kovrane::Utils {

int getMaxPlayers(GameType game);
std::string getGameName(GameType game);

// From 0 to 24.
int getExperienceLevel(int experience);
// How far the experience has come from its level towards the next.
int getLevelProgressPercent(int experience);

// How full a room is, from 1 (almost empty) to 4 (full).
int getOccupancyLevel(float count, float capacity);

// The name of a ranking's places 1 to 4; any other place gets the first one's.
std::string getPlaceText(int place);

// The first picture of one of the 18 numbered picture series; any other number gets the first series'.
std::string getIndexedImagePath(int number);

}  // namespace kovrane::Utils

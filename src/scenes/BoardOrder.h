#pragma once

#include <vector>

#include "model/records/Lobby.h"

namespace kovrane {

enum class StakeOrder { Ascending, Descending };

// Puts tables with players before empty ones, each group by its stakes, and of equal stakes the emptier
// table first. Tables that are alike in all this keep the server's order.
void sortBoards(std::vector<OResumeBoard>& boards, StakeOrder order);

}  // namespace kovrane

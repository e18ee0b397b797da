#pragma once

#include "tests/journeys/support/ShedJourney.h"

namespace kovrane {

// Runs at a table of each of the two games.
class TlmnJourney : public ShedJourney, public testing::WithParamInterface<GameType> {
protected:
    enum SubCommand { kTurn = 1, kPlay, kCut, kPass, kTableCleared };

    TlmnJourney() : ShedJourney({.game = GetParam(), .playCommand = kPlay}) {}

    static bool isTlmn() { return GetParam() == GameType::Tlmn; }
    static void picture(const std::string& name) { snapshot((isTlmn() ? "tlmn_" : "tlmn2_") + name); }
};

}  // namespace kovrane

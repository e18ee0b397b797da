#pragma once

#include "core/Types.h"
#include "games/table/SeatGeometry.h"
#include "model/ChatPopup.h"
#include "model/PlayerCac.h"
#include "ui/OTimer.h"

namespace kovrane {

class ResultEffect;

// The name plate hangs below a panel's square. An amount centred this far below the square's bottom edge
// clears it.
inline constexpr float kBelowNamePlate = 39;

// The widgets that every game has at one position of its table. They stay there while players come and go.
struct SeatView {
    bool isBottom() const { return position == 0; }
    // The panel's square in the scene.
    Rect box() const { return {panel->getPosition(), PlayerCac::kSize}; }

    int position = 0;
    Side side = Side::Left;
    bool onLeftHalf = true;
    RefPtr<PlayerCac> panel;
    RefPtr<OTimer> timer;
    RefPtr<ChatPopup> bubble;
    // Null until the scene adds its results.
    RefPtr<ResultEffect> result;
};

}  // namespace kovrane

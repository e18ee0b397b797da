#pragma once

#include <optional>
#include <span>

#include "core/PathId.h"
#include "core/Types.h"
#include "games/table/SeatGeometry.h"

namespace kovrane {

inline constexpr Size kSmallCard{45, 59};
inline constexpr Size kLargeCard{75, 98};

struct SeatLayout {
    // The anchor of a button and where it goes.
    struct ButtonPlace {
        Vec2 point;
        Vec2 anchor;
    };

    // The bottom-left corner of the seat panel.
    Vec2 panel;
    // Of the sit button and the invite button, when they are not centred on the panel.
    std::optional<ButtonPlace> buttons;
    // The bubbles on the right side always do.
    bool bubbleOpensLeft = false;
};

// What sets one game's table apart from the others.
struct TableLayout {
    PathId background = PathId::TableBackground;
    PathId tableImage;
    // By position, one for each player that the game takes. They must outlive the scene.
    std::span<const SeatLayout> seats;
    TrimOrder inviteTrim = TrimOrder::SidesFirst;
    // Whether an invite button stands across the middle of the sit button, or on its corner.
    bool centresInviteButtons = true;
    bool hasSettingsEntry = true;

    // Where the bottom-left corner of a dealt card starts.
    Vec2 dealOrigin{378, 239};
    // The size at which a dealt card reaches the bottom view.
    Size ownCardSize = kLargeCard;
    bool dealsFaceDown = false;
};

}  // namespace kovrane

#pragma once

#include "core/Singleton.h"

namespace kovrane {

class DantaInChim;

// The messages that bring the user back to the hall, or out of it.
class OHall : public Singleton<OHall> {
public:
    // Someone left the room: the user, or another player.
    void onMessage4143(DantaInChim& message);
    void onLoggedOut(DantaInChim& message);
};

}  // namespace kovrane

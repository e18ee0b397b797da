#include "model/OHall.h"

#include "core/DantaInChim.h"
#include "core/Stage.h"
#include "model/Logout.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/ORoom.h"

namespace kovrane {

void OHall::onMessage4143(DantaInChim& message) {
    const int userId = message.readInt();
    if (userId != OPlayerInfo::getInstance()->userId) {
        ORoom::getInstance()->removeExitedPlayer(userId);
        return;
    }
    OGame::getInstance()->dropBoard();
    ORoom::reset();
    Stage::getInstance()->showHall();
}

void OHall::onLoggedOut(DantaInChim&) {
    logOut();
}

}  // namespace kovrane

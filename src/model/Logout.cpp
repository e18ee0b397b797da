#include "model/Logout.h"

#include "core/Stage.h"
#include "model/LobbyView.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/ORoom.h"
#include "model/Shell.h"

namespace kovrane {

void logOut() {
    OPlayerInfo::getInstance()->clear();
    Stage::getInstance()->showLogin();
    leaveLobby();
}

void leaveLobby() {
    OGame::getInstance()->dropBoard();
    OGame::destroyInstance();
    ORoom::reset();
    LobbyView::get().destroyScreens();
    Shell::get().closeLastingPopups();
}

}  // namespace kovrane

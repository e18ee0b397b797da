#include "app/LobbyScreens.h"

#include <vector>

#include "model/LobbyView.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/ORoom.h"
#include "scenes/HallScreen.h"
#include "scenes/LocinScrin.h"
#include "scenes/RoomScreen.h"

namespace kovrane {
namespace {

std::vector<LobbyScreen*> existingScreens() {
    std::vector<LobbyScreen*> screens{HallScreen::existingInstance(), RoomScreen::existingInstance()};
    std::erase(screens, nullptr);
    return screens;
}

void refreshBadgesOf(CommonLayer& screen) {
    screen.refreshBadgeA();
    screen.refreshBadgeB();
}

class LobbyScreens : public LobbyView {
public:
    void destroyScreens() override {
        for (LobbyScreen* screen : existingScreens()) screen->removeFromParent();
        HallScreen::destroyInstance();
        RoomScreen::destroyInstance();
    }

    void reloadSavedLogin() override {
        if (LocinScrin* login = LocinScrin::existingInstance()) login->reloadLocin();
    }

    void refreshUserInfo() override {
        for (LobbyScreen* screen : existingScreens()) screen->getPlayerPanel().updateMoney();
    }

    void removeAvatar() override {
        for (LobbyScreen* screen : existingScreens()) screen->getPlayerPanel().removeAvatar();
    }

    void updateName() override {
        for (LobbyScreen* screen : existingScreens()) screen->getPlayerPanel().updateName();
    }

    void refreshBadges() override {
        for (LobbyScreen* screen : existingScreens()) refreshBadgesOf(*screen);
        const OBoard* board = OGame::getInstance()->getBoard();
        if (auto* table = dynamic_cast<CommonLayer*>(board ? board->getLayer() : nullptr))
            refreshBadgesOf(*table);
    }

    void reloadRooms() override {
        RoomScreen* room = RoomScreen::existingInstance();
        if (!room) return;
        room->getRoomList().reloadRooms();
        room->getRoomList().markCurrentRoom();
    }

    void refreshRoom() override {
        if (RoomScreen* room = RoomScreen::existingInstance()) room->refreshRoom();
    }

    void refreshBoardItem(std::int32_t boardId) override {
        if (RoomScreen* room = RoomScreen::existingInstance()) room->getBoardList().refreshBoardItem(boardId);
    }

    void refreshPlayersInRoom() override {
        if (RoomScreen* room = RoomScreen::existingInstance())
            room->getPlayerList().setData(0, ORoom::getInstance()->players);
    }
};

}  // namespace

void installLobbyView() {
    LobbyView::install<LobbyScreens>();
}

}  // namespace kovrane

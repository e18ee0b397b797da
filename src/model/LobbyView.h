#pragma once

#include <cstdint>

#include "core/Seam.h"

namespace kovrane {

// How the model tells the screens that what they show has changed. Every operation acts on the screens that
// exist and never builds one.
class LobbyView : public Seam<LobbyView> {
public:
    // Forgets the hall and the room screen, so that the next user gets new ones.
    virtual void destroyScreens() {}

    // The login form takes the account that a registration has just saved.
    virtual void reloadSavedLogin() {}

    // The user panel of the hall and of the room screen: its money, its picture and its name.
    virtual void refreshUserInfo() {}
    virtual void removeAvatar() {}
    virtual void updateName() {}
    // The unread counts of chat and notifications, on the hall, the room screen and the table.
    virtual void refreshBadges() {}

    // The room drop-down, from the zones of OGame.
    virtual void reloadRooms() {}

    // The next three are called only while the room screen is the current one.
    // The room-kind button, the mark in the room drop-down and all table rows, from ORoom.
    virtual void refreshRoom() {}
    virtual void refreshBoardItem(std::int32_t /*boardId*/) {}
    // The list of the players in the room, at its first page.
    virtual void refreshPlayersInRoom() {}
};

}  // namespace kovrane

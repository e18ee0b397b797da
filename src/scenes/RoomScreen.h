#pragma once

#include <array>

#include "core/Singleton.h"
#include "popups/lobby/PasswordBox.h"
#include "popups/table/PlayerList.h"
#include "scenes/BoardList.h"
#include "scenes/LobbyScreen.h"
#include "scenes/RoomList.h"

namespace kovrane {

// The screen of one room of the chosen game: its tables, and a drop-down list of the other rooms. It keeps no
// state of its own but shows that of OGame and ORoom.
class RoomScreen : public LobbyScreen, public Singleton<RoomScreen> {
public:
    RoomScreen();

    // Makes the screen ready to be shown again: nothing open, and everything up to date.
    void resetLayers();
    void refreshPanel() { getPlayerPanel().updateMoney(); }
    // Shows ORoom's room: its kind, its mark in the drop-down and its tables.
    void refreshRoom();
    // Shows the drop-down's button for the kind of that room.
    void selectTab(int roomId);

    RoomList& getRoomList() const { return *roomList_; }
    BoardList& getBoardList() const { return *boardList_; }
    PlayerInRoomList& getPlayerList() const { return *playerList_; }

private:
    void buildBottomBar();
    void toggleDropDown();
    void closeDropDown() { dropDown_->setVisible(false); }
    void onRoomRequested();
    void onBoardClicked(const OResumeBoard& board);

    RefPtr<BoardList> boardList_;
    RefPtr<ButtonBase> dropDown_;
    RefPtr<RoomList> roomList_;
    std::array<RefPtr<engine::Node>, 3> roomKindButtons_;
    // Kept up to date, but not on show.
    RefPtr<PlayerInRoomList> playerList_ = make<PlayerInRoomList>();
    // Made when it is first needed.
    RefPtr<PasswordBox> passwordBox_;
};

}  // namespace kovrane

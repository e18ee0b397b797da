#pragma once

#include "engine/Sprite.h"
#include "model/records/Lobby.h"
#include "popups/common/SelectableRow.h"

namespace kovrane {

// The rooms of the chosen game, zone by zone. A click asks the server to move the user to another one.
class RoomList : public OList {
public:
    static constexpr Size kSize{151, 137};

    // One room. The user's own is the selected one.
    class RoomItem : public SelectableRow {
    public:
        explicit RoomItem(OResumeRoom room);

        const OResumeRoom& getRoom() const { return room_; }

    private:
        void updateLook() override;

        OResumeRoom room_;
        RefPtr<engine::Sprite> background_;
    };

    // Calls back when it has asked for another room.
    explicit RoomList(Callback<> onRoomRequested);

    void reloadRooms();
    void markCurrentRoom();

private:
    void onRoomClicked(ActionTouch* touch);

    Callback<> onRoomRequested_;
};

}  // namespace kovrane

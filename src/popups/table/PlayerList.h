#pragma once

#include <vector>

#include "model/records/Players.h"
#include "ui/OList.h"

namespace kovrane {

// The names and balances of the players in one place, ten to a page. One row can be selected.
class PlayerList : public OList {
public:
    // A page that does not exist gives the nearest one.
    void setData(int page, std::vector<OPlayerInList> players);

protected:
    enum class SelectedMoney { Shown, Hidden };

    PlayerList(Size viewSize, SelectedMoney selectedMoney);

private:
    class Item;

    void showPage(int page);
    void onRowClicked(ActionTouch* touch);

    SelectedMoney selectedMoney_;
    std::vector<OPlayerInList> players_;
};

// Everybody at the table, seated or watching.
class PlayerInBoardList : public PlayerList {
public:
    PlayerInBoardList();
};

// Everybody in the room, placed for the middle of the screen.
class PlayerInRoomList : public PlayerList {
public:
    PlayerInRoomList();

    void closePopup() { removeFromParent(); }
};

}  // namespace kovrane

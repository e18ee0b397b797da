#pragma once

#include <vector>

#include "model/records/Invitations.h"
#include "popups/common/TitledBox.h"
#include "ui/OList.h"

namespace kovrane {

// The players who can be invited to the user's table. A click invites one and takes the row away.
class ListPlayerToInvite : public OList {
public:
    ListPlayerToInvite();

    void setData(const std::vector<OPlayerInListToInvite>& players);

private:
    class PlayerToInviteItem;

    void onRowClicked(ActionTouch* touch);
    static void onInvite(const OPlayerInListToInvite& player);
    void removeClickedRow(OListItem& row);
};

// The popup around that list.
class PlayersToInviteBox : public TitledBox {
public:
    explicit PlayersToInviteBox(const std::vector<OPlayerInListToInvite>& players);
};

}  // namespace kovrane

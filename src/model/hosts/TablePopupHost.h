#pragma once

#include <vector>

#include "core/Seam.h"
#include "model/records/Invitations.h"
#include "model/records/Players.h"

namespace kovrane {

// The popups around the tables: invitations, settings, quick chat and the table forms.
class TablePopupHost : public Seam<TablePopupHost> {
public:
    // An invitation joined Ongvit's queue. The invitation popup takes it from there unless it is showing one.
    virtual void showNextInvitation() {}
    // Offers these players, never none, for inviting to the current table.
    virtual void showPlayersToInvite(const std::vector<OPlayerInListToInvite>&) {}
    // Opens the form that invites one player.
    virtual void openInvitePlay(const OPlayerInList&) {}

    // Refills the list of everybody at the table, at its first page.
    virtual void refreshPlayersInBoard(const std::vector<OPlayerInList>&) {}

    virtual void openSettings() {}
    virtual void openQuickChat() {}
    virtual void openNewBoard() {}
    virtual void openSetupBoard() {}
};

}  // namespace kovrane

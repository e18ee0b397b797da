#pragma once

#include <optional>

#include "model/records/Invitations.h"
#include "popups/common/TitledBox.h"

namespace kovrane {

// Puts the invitations of Ongvit's queue to the user, one after the other. Closing one declines it.
class PlayerInvite : public TitledBox {
public:
    PlayerInvite();

    // Does nothing while an invitation is waiting for its answer.
    void showNextInvitation();

    void onExit() override;

private:
    void submit(bool accept);

    // The one that is shown.
    std::optional<OPlayerInvite> invitation_;
    RefPtr<engine::Label> inviterLine_;
    RefPtr<engine::Label> stakeLine_;
    RefPtr<engine::Label> turnLine_;
};

}  // namespace kovrane

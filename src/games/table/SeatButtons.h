#pragma once

#include <vector>

#include "engine/Node.h"
#include "games/table/TableLayout.h"

namespace kovrane {

// The buttons on the free seats: to sit down for a viewer, to invite someone for a user who sits.
class SeatButtons : public engine::Node {
public:
    // `onSit` receives the server's seat number.
    SeatButtons(const TableLayout& layout, Callback<int> onSit, Callback<> onInvite);

    // `taken` says for each position whether someone sits there.
    void refresh(const std::vector<bool>& taken, int seatCount, bool userSits);

private:
    TrimOrder inviteTrim_;
    engine::Vector<engine::Node> sitButtons_;
    engine::Vector<engine::Node> inviteButtons_;
};

}  // namespace kovrane

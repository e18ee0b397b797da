#pragma once

#include <vector>

#include "model/OChat.h"
#include "ui/OList.h"

namespace kovrane {

// The public channels that the current screen offers.
class ChatAreaList : public OList {
public:
    // `onChosen` runs when a click has made a channel the current one.
    explicit ChatAreaList(Callback<> onChosen);

    // Brings the rows in line with the channels if these have changed, and refreshes their locks and counts.
    void updateChannels();
    void refreshUnread();

private:
    class ChatAreaListItem;

    void arrangeRows();
    void refreshSelection();
    void onRowClicked(ActionTouch* touch);

    Callback<> onChosen_;
    std::vector<ChatMode> channels_;
};

}  // namespace kovrane

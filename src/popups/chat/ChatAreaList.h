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

    // Builds the rows anew if the channels have changed, and refreshes their locks and counts.
    void updateChannels();
    void refreshUnread();

private:
    class ChatAreaListItem;

    void refreshSelection();
    void onRowClicked(ActionTouch* touch);

    Callback<> onChosen_;
    std::vector<ChatMode> channels_;
};

}  // namespace kovrane

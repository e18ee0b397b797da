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

    // Has the chat take in the channels offered now, brings the rows in line with them if they have changed,
    // and refreshes the rows' locks and counts.
    void updateChannels();
    void refreshUnread();

private:
    class ChatAreaListItem;

    bool showsChannels(const std::vector<ChatMode>& channels) const;
    // Builds the rows of the offer and selects that of its chosen channel.
    void showOffer(const ChannelOffer& offer);
    void arrangeRows(const std::vector<ChatMode>& channels);
    void refreshSelection();
    void onRowClicked(ActionTouch* touch);

    Callback<> onChosen_;
};

}  // namespace kovrane

#pragma once

#include <vector>

#include "model/OChat.h"
#include "ui/OList.h"

namespace kovrane {

// The public channels that the current screen offers, as the chat last took them in. They are taken in before
// the popup is first built too, since a change of the channels chooses the current one again, which reads its
// lines.
struct ChannelOffer {
    std::vector<ChatMode> channels;
    // The current channel when the channels last changed, whose row is the selected one.
    ChatChannel chosen = ChatChannel::Everyone;

    // Takes in the channels offered now and answers whether they have changed.
    bool update();
};

// The public channels that the current screen offers.
class ChatAreaList : public OList {
public:
    // `onChosen` runs when a click has made a channel the current one. The list starts with the rows of the
    // channels taken in before it, then takes in those of now.
    explicit ChatAreaList(Callback<> onChosen, ChannelOffer offer = {});

    // Brings the rows in line with the channels if these have changed, and refreshes their locks and counts.
    void updateChannels();
    void refreshUnread();

private:
    class ChatAreaListItem;

    // Builds the rows of the offer and selects that of its chosen channel.
    void showOffer();
    void arrangeRows();
    void refreshSelection();
    void onRowClicked(ActionTouch* touch);

    Callback<> onChosen_;
    ChannelOffer offer_;
};

}  // namespace kovrane

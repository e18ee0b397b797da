#pragma once

#include <memory>

#include "model/records/ChatLines.h"
#include "ui/OList.h"

namespace kovrane {

// The user's private conversations, the newest on top.
class ChatPrivateList : public OList {
public:
    // `onChosen` runs when a click has made a conversation the current one.
    explicit ChatPrivateList(Callback<> onChosen);

    // Adds a row unless the conversation has one.
    void addConversation(const std::shared_ptr<OPrivateChat>& conversation);
    // Selects the row of the current conversation.
    void refreshRows();
    void refreshUnread();

private:
    class ChatPrivateListItem;

    void placeRows();
    void onRowClicked(ActionTouch* touch);
    void closeConversation(ChatPrivateListItem& row);

    Callback<> onChosen_;
};

}  // namespace kovrane

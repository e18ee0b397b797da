#pragma once

#include <memory>
#include <vector>

#include "core/Seam.h"
#include "model/records/ChatLines.h"

namespace kovrane {

// The chat popup as OChat sees it. Every call comes after OChat has changed, so a popup that is built only
// when it is first shown may ignore the calls before that.
class ChatView : public Seam<ChatView> {
public:
    // Brings the popup to the front, centred on the root layer.
    virtual void show() {}
    // Whether the popup is on the screen and visible.
    virtual bool isShown() const { return false; }
    // Removes and forgets the popup, so that the next user gets a fresh one.
    virtual void detach() {}

    virtual void showMessages(const std::vector<OPlayerChat>&) {}
    virtual void addMessage(const OPlayerChat&) {}
    // Another user's line has arrived: the row that it belongs to counts it or marks it read.
    virtual void refreshUnreadCount(const OPlayerChat&) {}
    // Gives the conversation a row if it has none and, with `open`, shows its lines.
    virtual void onPrivateMessage(const std::shared_ptr<OPrivateChat>&, bool /*open*/) {}
    // The popup is being opened straight into a conversation, so its back button closes it.
    virtual void markUnreadPrivate() {}
    virtual void updateChannels() {}
};

}  // namespace kovrane

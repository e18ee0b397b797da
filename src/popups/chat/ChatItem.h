#pragma once

#include <string>

#include "engine/Node.h"
#include "model/records/ChatLines.h"

namespace kovrane {

// One message of the chat: the sender's name, then the text with its emoticons, wrapped to a width. It is as
// high as its lines.
class ChatItem : public engine::Node {
public:
    ChatItem(const OPlayerChat& message, float width);

    // Whether this item is what `message` would be built into now.
    bool shows(const OPlayerChat& message) const;

private:
    std::string senderName_;
    std::string text_;
    bool isOwn_;
};

}  // namespace kovrane

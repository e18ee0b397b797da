#pragma once

#include "engine/Node.h"
#include "model/records/ChatLines.h"

namespace kovrane {

// One message of the chat: the sender's name, then the text with its emoticons, wrapped to a width. It is as
// high as its lines.
class ChatItem : public engine::Node {
public:
    ChatItem(const OPlayerChat& message, float width);
};

}  // namespace kovrane

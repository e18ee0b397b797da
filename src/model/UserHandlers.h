#pragma once

namespace kovrane {

// Has the dispatcher pass the messages about the user and the chat to OPlayerInfo and OChat.
void registerUserHandlers();

}  // namespace kovrane

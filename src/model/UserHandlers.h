#pragma once

namespace kovrane {

// Has the dispatcher pass the messages about the user and the chat to OPlayerInfo and OChat, and lets the
// core reach the user.
void registerUserHandlers();

}  // namespace kovrane

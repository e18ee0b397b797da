#pragma once

namespace kovrane {

// Has the dispatcher pass the lobby's messages to Ongvit, and lets the connection and the popups reach it.
void registerLobbyHandlers();

}  // namespace kovrane

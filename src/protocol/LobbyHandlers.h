#pragma once

namespace kovrane {

// Has the dispatcher pass the lobby's messages to Ongvit, and lets the popups reach its history.
void registerLobbyHandlers();

}  // namespace kovrane

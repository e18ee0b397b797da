#pragma once

namespace kovrane {

// Lets the model's news reach the hall and the room screen.
void installLobbyView();

}  // namespace kovrane

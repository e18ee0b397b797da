#pragma once

namespace kovrane {

// Gives OChat its popup, which lasts from the first screen after the login until the logout.
void installChatView();

}  // namespace kovrane

#pragma once

namespace kovrane {

// Gives OChat its popup, which lasts from the first time it is opened after the login until the logout.
void installChatView();

}  // namespace kovrane

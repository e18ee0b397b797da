#pragma once

namespace kovrane {

// Lets the server's replies and the hall open the popups of friends, rankings, notifications and events.
void installSocialPopups();

}  // namespace kovrane

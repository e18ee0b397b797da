#pragma once

#include "core/Seam.h"
#include "model/records/PlayerProfile.h"

namespace kovrane {

// The profile popup with its forms, and the prompt for a display name.
class ProfileHost : public Seam<ProfileHost> {
public:
    enum class Entrance { AtOnce, Sliding };

    // Opens the user's own profile as the current popup.
    virtual void openOwnProfile(Entrance) {}
    // Asks a user who has no display name yet for one, as the current popup.
    virtual void openFullNamePrompt() {}

    // Shows the details that the server sent in a new popup, which does not become the current one.
    virtual void showPlayerDetail(const PlayerProfile&) {}
    // Going back reached a profile. Shows its page again and answers true if the current popup is one.
    virtual bool refreshCurrentDetail() { return false; }

    // The rest tells the current popup of an answer; OPlayerInfo already holds the new values.

    // Whatever the outcome, the password form closes.
    virtual void onPasswordResult() {}
    // Whatever the outcome, the profile is redrawn and the personal form or the name prompt closes.
    virtual void onProfileResult() {}
    // The user's own profile shows the new avatar.
    virtual void onAvatarChanged() {}
    // The profile shows the new balances.
    virtual void onMoneyTransferred() {}
};

}  // namespace kovrane

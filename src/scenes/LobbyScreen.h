#pragma once

#include "popups/lobby/PlayerInfo.h"
#include "scenes/CommonLayer.h"
#include "ui/ButtonBase.h"

namespace kovrane {

// What the hall and the room screen share: the background and most of the top bar.
class LobbyScreen : public CommonLayer {
public:
    PlayerInfo& getPlayerPanel() const { return *panel_; }

protected:
    LobbyScreen();

    // Adds the user's panel, the counter and the back and settings buttons. The back button sends its request
    // and then waits with the spinner.
    void buildTopBar(Callback<> requestLeave);
    // With its badge of unread notifications.
    void addNotificationsButton(float x);
    void addGiftCodeButton(Vec2 position);

    static CountBadge::Look unreadBadgeAt(Vec2 center);

private:
    RefPtr<PlayerInfo> panel_;
};

}  // namespace kovrane

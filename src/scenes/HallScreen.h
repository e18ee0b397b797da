#pragma once

#include "core/Singleton.h"
#include "scenes/GameList.h"
#include "scenes/LobbyScreen.h"

namespace kovrane {

// The screen after the login: the games to choose from and the buttons that open the lobby's popups. The
// configuration decides its layout once; a logout discards it.
class HallScreen : public LobbyScreen, public Singleton<HallScreen> {
public:
    HallScreen();

    void refreshUserInfo() { getPlayerPanel().updateMoney(); }

    void onEnter() override;

private:
    void buildShortcuts();
    void buildNotice();

    // The shop is offered as soon as the user qualifies, and from then on stays.
    void checkShopButton(float = 0);
    void blinkShopMarker(float);

    void onLogout();
    void onChat();
    void openLobbyChat();
    void onRanking();
    void onEvents();
    void onShop();

    RefPtr<GameList> gameList_;
    // Null until there is a shop button.
    RefPtr<engine::Sprite> shopMarker_;
    bool shopMarkerLit_ = false;
};

}  // namespace kovrane

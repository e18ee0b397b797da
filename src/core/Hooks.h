#pragma once

#include <cstdint>
#include <string>

#include "core/GameType.h"
#include "core/Screen.h"
#include "core/Seam.h"

namespace engine {
class Node;
}

// What the core needs from the layers above it, one seam for each of them.
namespace kovrane {

// The toolkit's spinner, message box and floating button.
class OverlayHooks : public Seam<OverlayHooks> {
public:
    virtual void showReconnecting() {}
    virtual void hideSpinner() {}
    virtual void showMessage(const std::string& /*text*/) {}
    virtual void setFunctionButtonVisible(bool /*visible*/) {}
};

// The logged-in user.
class UserHooks : public Seam<UserHooks> {
public:
    // Bits of the settings word.
    static constexpr std::uint32_t kEffectsOff = 1u << 25;
    static constexpr std::uint32_t kMusicOff = 1u << 26;

    virtual std::uint32_t getSettings() { return 0; }
    // Whether the photo store must keep this photo.
    virtual bool isProtectedPhoto(double /*photoId*/) { return false; }

    // A lost connection leaves a login pending, which the next greeting carries out.
    virtual bool isReloginPending() { return false; }
    virtual void setReloginPending() {}
    virtual void loginWithSavedAccount() {}
};

// The current game.
class GameHooks : public Seam<GameHooks> {
public:
    virtual GameType getGameType() { return GameType::None; }
};

// The screens and what lives beside them.
class ScreenHooks : public Seam<ScreenHooks> {
public:
    // Brings the screen up to date and answers its node, which then replaces everything on the root layer.
    virtual engine::Node* prepareScreen(Screen) { return nullptr; }
    // The screen is up. The chat drops the channels of the place that was left.
    virtual void onScreenShown(Screen) {}
    // Adds what outlives the screens, other than the connection, the downloads and the sound.
    virtual void addPersistentNodes(engine::Node& /*scene*/) {}
    // Answers whether a popup took the back key.
    virtual bool closeCurrentPopup() { return false; }

    // The login screen logs in by itself at the first greeting after this was asked for.
    virtual void setAutoLoginPending() {}
    virtual void autoLogin() {}
};

}  // namespace kovrane

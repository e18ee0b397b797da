#pragma once

#include "core/Seam.h"

namespace engine {
class Node;
}

// What the screens show of the games that need no table.
namespace kovrane {

// The offline game that takes the place of the login form in mini-game mode.
class MiniGameHost : public Seam<MiniGameHost> {
public:
    virtual engine::Node* getMiniGame() { return nullptr; }
};

// The dice-betting popup behind the floating button.
class DicePopupHost : public Seam<DicePopupHost> {
public:
    virtual void showIn(engine::Node& /*parent*/) {}
    // Negative unless bets are being taken.
    virtual int getSecondsLeft() { return -1; }
    // The popup has no clock of its own, since it must count while it is closed too.
    virtual void onSecondTick() {}
};

}  // namespace kovrane

#pragma once

#include "model/BetBase.h"
#include "model/OBoard.h"
#include "model/OPlayer.h"
#include "scenes/CommonLayer.h"

namespace kovrane {

// The dice table takes no bets, so its chip stack is empty.
class XocDinosaurdiaBet : public BetBase {};

// A seat at the dice table. It has no view, and its game data stays unread.
class XocDinosaurdiaPlayer : public OPlayer {
public:
    using OPlayer::OPlayer;
};

// The dice table's books. Who is seated still matters, since it decides how the user asks to leave.
class XocDinosaurdiaBoard : public OBoard {
protected:
    OPlayer* createPlayer() override { return make<XocDinosaurdiaPlayer>(*this); }
};

// The scene of the dice table, which cannot be played. It says so and offers the way out.
class XocDinosaurdia : public CommonLayer {
public:
    explicit XocDinosaurdia(XocDinosaurdiaBoard& board);
};

// Adds the dice table to the games, and puts the dice popup behind the floating button.
void registerDiceGames();

}  // namespace kovrane

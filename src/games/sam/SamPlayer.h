#pragma once

#include "games/shedding/ShedPlayer.h"

namespace kovrane {

// The sub-commands that come before those which all shedding games have.
enum class SamMove { Declare = 1, DeclarationClosed = 2 };

// A seat at a table of Sam, which may also declare that it will win every trick.
class SamPlayer : public ShedPlayer {
public:
    using ShedPlayer::ShedPlayer;

    void resetHand() override;
    void sendDeclare(bool declares);

    bool mayDeclare = true;

private:
    void parseExtras(DantaInChim& extras) override { mayDeclare = extras.readByte() != 0; }
};

}  // namespace kovrane

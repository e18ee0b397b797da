#include "games/sam/SamPlayer.h"

namespace kovrane {

void SamPlayer::resetHand() {
    ShedPlayer::resetHand();
    mayDeclare = true;
}

void SamPlayer::sendDeclare(bool declares) {
    sendAction(DataOutChim::of(Byte{SamMove::Declare}, Byte{declares}));
}

}  // namespace kovrane

#include "games/betting/BettingBoard.h"

#include "core/RSound.h"
#include "utils/Random.h"

namespace kovrane {

void BettingBoard::onPlayerLeaving(TablePlayer& player) {
    if (!isPlaying() || !player.isPlaying()) return;
    auto& leaver = static_cast<BettingPlayer&>(player);
    pot = clampMoney(std::int64_t{pot} + leaver.handBet);
    potView().showChips(pot);
    leaver.collectBet();
}

void BettingBoard::playVoice(std::span<const Voice> voices) {
    if (const auto sound = chooseVoice(voices, Utils::randomInt(1, 100))) playEffect(*sound);
}

void BettingBoard::playVoiceOf(int userId, std::span<const Voice> voices) const {
    const OPlayer* own = getOwnPlayer();
    if (!own || own->userId != userId) playVoice(voices);
}

}  // namespace kovrane

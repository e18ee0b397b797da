#include "protocol/LobbyLookups.h"

#include "protocol/Ongvit.h"

namespace kovrane::Utils {

bool isGameOpen(GameType gameType) {
    const GameListEntry* game = Ongvit::getInstance()->findGame(gameType);
    return game && game->gameClosed == 0;
}

int getLevelFromList(int value) {
    for (const OLevelPayment& row : Ongvit::getInstance()->levelPaymentTable) {
        if (row.minimum <= value && value <= row.maximum) return row.level;
    }
    return 0;
}

}  // namespace kovrane::Utils

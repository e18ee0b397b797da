#include "games/baanimalcay/ThreeCardGames.h"

#include "games/baanimalcay/BaAnimalcay.h"
#include "games/baanimalcay/BaAnimalcayBoard.h"
#include "games/baanimalcay/Lieng.h"
#include "games/baanimalcay/LiengBoard.h"
#include "model/GameRegistry.h"

namespace kovrane {

void registerThreeCardGames() {
    GameRegistry::getInstance()->add<BaAnimalcayBoard, BaAnimalcay>(GameType::BaAnimalcay);
    GameRegistry::getInstance()->add<LiengBoard, Lieng>(GameType::Lieng);
}

}  // namespace kovrane

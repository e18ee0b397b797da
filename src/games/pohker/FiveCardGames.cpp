#include "games/pohker/FiveCardGames.h"

#include "games/pohker/PohkerBoard.h"
#include "games/pohker/XiBirdtoBoard.h"
#include "model/GameRegistry.h"

namespace kovrane {

void registerFiveCardGames() {
    GameRegistry::getInstance()->add<PohkerBoard, Pohker>(GameType::Pohker);
    GameRegistry::getInstance()->add<XiBirdtoBoard, XiBirdto>(GameType::XiBirdto);
}

}  // namespace kovrane

#include "scenes/BoardScreen.h"

#include "model/GameRegistry.h"
#include "model/OBoard.h"
#include "model/OGame.h"

namespace kovrane {

BoardScreen::BoardScreen() {
    setContentSize(kDesignSize);
}

void BoardScreen::clear() {
    removeAllChildren();
    removeFromParent();
}

void BoardScreen::createGameLayer() {
    clear();
    OBoard* board = OGame::getInstance()->getBoard();
    engine::Node* scene = board ? GameRegistry::getInstance()->createScene(*board) : nullptr;
    if (!scene) return;
    addChild(scene);
    board->setLayer(scene);
}

}  // namespace kovrane

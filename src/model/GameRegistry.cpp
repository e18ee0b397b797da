#include "model/GameRegistry.h"

#include "model/OBoard.h"

namespace kovrane {

OBoard* GameRegistry::createBoard(GameType type) const {
    const auto game = games_.find(type);
    return game == games_.end() ? nullptr : game->second.board();
}

engine::Node* GameRegistry::createScene(OBoard& board) const {
    const auto game = games_.find(board.type);
    return game == games_.end() ? nullptr : game->second.scene(board);
}

}  // namespace kovrane

#pragma once

#include <functional>
#include <map>

#include "core/GameType.h"
#include "core/Singleton.h"
#include "core/Types.h"

namespace engine {
class Node;
}

namespace kovrane {

class OBoard;

// Knows the board class and the scene class of each game that can be played.
class GameRegistry : public Singleton<GameRegistry> {
public:
    // The board is made without arguments, the scene from a reference to that board.
    template <class Board, class Scene>
    void add(GameType type) {
        games_[type] = {
            []() -> OBoard* { return make<Board>(); },
            [](OBoard& board) -> engine::Node* { return make<Scene>(static_cast<Board&>(board)); }};
    }

    // Both answer null for a game that was not added. The board must be one that createBoard made.
    OBoard* createBoard(GameType type) const;
    engine::Node* createScene(OBoard& board) const;

private:
    struct Factories {
        std::function<OBoard*()> board;
        std::function<engine::Node*(OBoard&)> scene;
    };

    std::map<GameType, Factories> games_;
};

}  // namespace kovrane

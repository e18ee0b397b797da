#include "games/pohker/FiveCardScene.h"

#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{38};
constexpr PathId kCroupier{567};
constexpr Vec2 kCroupierPosition{355, 348};
constexpr Vec2 kDeck{378, 345};

}  // namespace

FiveCardScene::FiveCardScene(OBoard& board, PathId tableImage, std::span<const SeatLayout> seats)
    : BettingScene(board, {.background = kBackground,
                           .tableImage = tableImage,
                           .seats = seats,
                           .dealOrigin = kDeck,
                           .ownCardSize = kSmallCard}) {
    Utils::createSprite(this, kCroupier, kCroupierPosition, anchor::kBottomLeft);
}

}  // namespace kovrane

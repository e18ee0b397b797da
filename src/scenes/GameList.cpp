#include "scenes/GameList.h"

#include <array>
#include <span>

#include "core/ComposeText.h"
#include "core/OState.h"
#include "core/Stage.h"
#include "engine/Actions.h"
#include "model/OGame.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "scenes/GameHosts.h"
#include "scenes/SlideIn.h"
#include "ui/Builders.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

// Both layouts fit the view, which therefore does not scroll: a grid dragged aside would stay there with its
// first tile cut.
constexpr Size kViewSize{800, 300};
constexpr Size kTileSize{128, 168};
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
// Each tile of a row starts this much farther from its place than the one before.
constexpr float kSlideStep = 20;

struct Tile {
    GameType game;
    // The picture of the closed game has the next id.
    PathId openPicture;
};

constexpr Tile kTlmn{GameType::Tlmn, PathId{489}};
constexpr Tile kTlmn2{GameType::Tlmn2, PathId{491}};
constexpr Tile kSam{GameType::Sam, PathId{485}};
constexpr Tile kXiBirdto{GameType::XiBirdto, PathId{493}};
constexpr Tile kPohker{GameType::Pohker, PathId{483}};
constexpr Tile kBinh{GameType::Binh, PathId{479}};
constexpr Tile kTaBirdla{GameType::TaBirdla, PathId{487}};
constexpr Tile kBaAnimalcay{GameType::BaAnimalcay, PathId{477}};
constexpr Tile kLieng{GameType::Lieng, PathId{481}};
constexpr Tile kXocDinosaurdia{GameType::XocDinosaurdia, PathId{495}};
constexpr Tile kGuest{GameType::GuestGame, PathId{473}};
constexpr Tile kDice{GameType::DicePopup, PathId{475}};

struct TileRow {
    std::span<const Tile> tiles;
    Vec2 start;
    float pitch;
    float secondsPerTile;
};

constexpr std::array kLowerTiles{kXocDinosaurdia, kPohker, kXiBirdto, kBinh, kBaAnimalcay};
constexpr std::array kUpperTiles{kTlmn2, kTlmn, kSam, kTaBirdla, kLieng};
constexpr std::array<TileRow, 2> kRows{{
    {.tiles = kLowerTiles, .start = {15, 0}, .pitch = 160, .secondsPerTile = 0.1f},
    {.tiles = kUpperTiles, .start = {15, 153}, .pitch = 160, .secondsPerTile = 0.15f},
}};

constexpr std::array kReducedLowerTiles{kTlmn, kDice, kXiBirdto};
constexpr std::array kReducedUpperTiles{kBinh, kTaBirdla, kGuest};
constexpr std::array<TileRow, 2> kReducedRows{{
    {.tiles = kReducedLowerTiles, .start = {130, 0}, .pitch = 210, .secondsPerTile = 0.1f},
    {.tiles = kReducedUpperTiles, .start = {130, 150}, .pitch = 210, .secondsPerTile = 0.15f},
}};

void chooseGame(GameType game) {
    if (game == GameType::DicePopup) return DicePopupHost::get().showIn(*Stage::getInstance()->getScene());

    // Whether a game that is not listed can be played is left to the server.
    const GameListEntry* entry = Ongvit::getInstance()->findGame(game);
    if (entry && entry->gameClosed == 1) {
        OPopup::create(composeText(entry->gameName, TextId::IsClosed));
        return;
    }
    Loading::showOnScene();
    OGame::getInstance()->requestPlayNow(game);
}

}  // namespace

GameList::GameItem::GameItem(const ImageFile& picture, GameType gameType) : gameType_(gameType) {
    setContentSize(kTileSize);
    image_ = Utils::createSprite(this, picture, kTileSize.center(), anchor::kCenter);
    applyScreenScale(*image_);
}

void GameList::GameItem::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    const Vec2 scale = screenScale() * (pressed ? kPressedScale : 1);
    image_->stopAllActions();
    image_->runAction(engine::ScaleTo::create(kPressSeconds, scale.x, scale.y));
}

GameList::GameList() : OList(kViewSize, ScrollDirection::Horizontal) {}

void GameList::reloadGames() {
    clearRows();
    for (const TileRow& row : OState::getInstance()->isMiniGameMode() ? kReducedRows : kRows) {
        float column = 0;
        for (const Tile& tile : row.tiles) {
            const PathId picture = Utils::isGameOpen(tile.game) ? tile.openPicture : tile.openPicture + 1;
            GameItem* item = addItem(picture, tile.game, row.start + Vec2{row.pitch * column, 0});
            ++column;
            slideIn(*item, {kSlideStep * column, 0}, row.secondsPerTile * column);
        }
    }
}

GameList::GameItem* GameList::addItem(const ImageFile& picture, GameType gameType, Vec2 position) {
    auto* item = make<GameItem>(picture, gameType);
    item->setPosition(position);
    addRow(item, {this, &GameList::onGameClicked});
    return item;
}

void GameList::onGameClicked(ActionTouch* touch) {
    GameItem* item = touch->getNode<GameItem>();
    item->setPressed(false);
    chooseGame(item->getGameType());
}

}  // namespace kovrane

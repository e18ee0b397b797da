#pragma once

#include "core/GameType.h"
#include "engine/Sprite.h"
#include "ui/ImageFile.h"
#include "ui/OList.h"

namespace kovrane {

// The hall's two rows of game tiles. A tile's picture shows whether the server has the game open.
class GameList : public OList {
public:
    // One tile, whose picture shrinks while it is pressed.
    class GameItem : public OListItem {
    public:
        GameItem(const ImageFile& picture, GameType gameType);

        GameType getGameType() const { return gameType_; }
        void setPressed(bool pressed) override;
        void releasePressed(bool) override { setPressed(false); }

    private:
        RefPtr<engine::Sprite> image_;
        GameType gameType_;
        bool pressed_ = false;
    };

    GameList();

    // Builds the tiles anew and lets them slide in.
    void reloadGames();

private:
    GameItem* addItem(const ImageFile& picture, GameType gameType, Vec2 position);
    void onGameClicked(ActionTouch* touch);
};

}  // namespace kovrane

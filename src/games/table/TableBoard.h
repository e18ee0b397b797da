#pragma once

#include "core/RPath0.h"
#include "games/table/Dealer.h"
#include "games/table/TablePlayer.h"
#include "model/OBoard.h"

namespace kovrane {

// The board of a card game. It keeps a TableScene in step with the books of OBoard (seats, marks, ready
// button, deal, the clearing between games) and leaves the game itself to a few hooks, and to OBoard's
// `onAction`.
class TableBoard : public OBoard {
public:
    // The type arguments name the game's own classes.
    template <class Scene = TableScene>
    Scene& scene() const {
        return static_cast<Scene&>(*getLayer());
    }
    template <class Player = TablePlayer>
    Player* findPlayer(int userId) const {
        return static_cast<Player*>(getPlayerById(userId));
    }
    template <class Player = TablePlayer>
    Player* ownPlayer() const {
        return static_cast<Player*>(getOwnPlayer());
    }
    template <class Player = TablePlayer>
    engine::Vector<Player> seated() const {
        engine::Vector<Player> all;
        all.reserve(players.size());
        for (OPlayer* player : players) all.push_back(static_cast<Player*>(player));
        return all;
    }

    Dealer& dealer() const { return *dealer_; }

    // Makes it this user's turn: every ring stops, and the user's starts if the user sits.
    void passTurnTo(int userId);
    // The last seated player whose result is place 1, if there is one.
    TablePlayer* findWinner() const;

    void setLayerAvatar(int number) { scene().setAvatar(getPath(CommonLayer::kTableAvatarPrefix), number); }
    void stop() override;

protected:
    TablePlayer* createPlayer() override = 0;

    // Decodes the game data of the snapshot, before anything is drawn.
    virtual void parseGameData(DantaInChim& /*data*/) {}
    // Draws what lies on the table, whenever the seats have been drawn anew. It resumes the turn's ring.
    virtual void showRound() { resumeTurnRing(); }
    void resumeTurnRing();
    // The user has entered in the middle of a game: offers the buttons.
    virtual void resumeGame() {}
    // The hands are decoded and the last round is cleared away. It deals.
    virtual void startGame() { dealer().dealHands(); }
    virtual void onCardSent() {}
    virtual void finishDeal() {}
    // The player is out of `players` but still has the view.
    virtual void onPlayerLeaving(TablePlayer&) {}
    // The deal, the timer and the rings have stopped, the bar is hidden and the final cards are shown. `data`
    // is the game data after its two common fields, of which the second is now in `pot`.
    virtual void showResult(DantaInChim& data) = 0;
    // Forgets the last game. The view and the hands are cleared afterwards; the timer is left running.
    virtual void resetRound() {}

    void updateOwnerMark() override;

private:
    bool hasSeat(int seat) const final;
    void onShown() final;
    void onSeated(OPlayer& player) final;
    void onUnseated(OPlayer& player) final;
    void onSettingsApplied() final;
    void onReady(OPlayer& player) final;
    void onGameStarted() final;
    void beforeGameState() final;
    void onGameEnded() final;
    void onRoundReset() final;

    void placePlayer(TablePlayer& player);
    // Draws everything anew, around the user's seat.
    void updateTable();
    void offerReady();

    RefPtr<Dealer> dealer_;
};

}  // namespace kovrane

#pragma once

#include <string>
#include <vector>

#include "core/Types.h"
#include "model/BoardMessages.h"
#include "model/OPlayer.h"
#include "model/StepTimer.h"
#include "model/records/Players.h"

namespace engine {
class Node;
}

namespace kovrane {

// The least money with which a user may sit down: the stake times the game's factor for that money kind, or
// the stake alone for a game that is not in the game list.
std::int64_t requiredMoney(GameType game, int moneyKind, int stake);

// The table that the user is at. It keeps the books that are the same in every game (who sits where, the
// state of the round, the money) and tells its subclass through hooks, each of which runs after a whole
// message was read and stored. A message that is cut short changes nothing.
class OBoard : public engine::Ref, public BoardInfo, public StepTimer {
public:
    static constexpr int kMaxCountdown = 60;

    // Reads the snapshot of the table into a new board. False when it is cut short.
    bool readInfo(DantaInChim& message);
    // Switches to the board screen, which builds the scene and hands it to setLayer, and fills that scene.
    void show();
    // Ends everything that runs on the board and its seats.
    virtual void stop();

    void setLayer(engine::Node* layer);
    engine::Node* getLayer() const { return layer_.get(); }

    std::string getTitle() const;
    std::string getFullTitle() const;
    std::string getShortTitle() const;
    std::string getStakeText() const;
    // With the unit of the balance that the table plays for.
    std::string formatMoney(int amount) const;

    bool isPlaying() const { return state == BoardState::Playing; }
    bool isOwnTurn() const;
    bool isOwnTable() const;
    bool isSeated(int userId) const { return getPlayerById(userId) != nullptr; }
    OPlayer* getPlayerById(int userId) const;
    OPlayer* getPlayerBySeat(int seat) const;
    // Null while the user only watches.
    OPlayer* getOwnPlayer() const;
    // A viewer looks at the table from seat 1.
    int getMySeat() const;
    OPlayerInList* getPlayerInBoard(int userId);
    std::int64_t getRequiredMoney() const { return requiredMoney(type, moneyKind, stake); }

    void requestSit(int seat);
    void requestStandUp();
    void requestLeave();
    void requestCommand13();
    void requestCommand54();
    void requestCommand99();
    void requestCommand100();
    // Whether the player can pay the stake. A user who cannot is stood up and told so.
    bool requireStake(const OPlayer& own);

    // Who is at the table.
    void onPlayersInBoard(DantaInChim& message);
    void onPlayerInBoardAdded(DantaInChim& message);
    void onPlayerInBoardRemoved(DantaInChim& message);
    void onViewerList(DantaInChim& message);
    void onViewerJoin(DantaInChim& message);
    void onViewerLeave(DantaInChim& message);
    void removeViewer(int userId);
    void onPlayerEnter(DantaInChim& message);
    void onPlayerSit(DantaInChim& message);
    void onPlayerLeaveSeat(DantaInChim& message);
    void onEmotion(DantaInChim& message);
    void onLoggedOut(DantaInChim& message);

    // The course of a game.
    void onSettingsChanged(DantaInChim& message);
    void onPlayerReady(DantaInChim& message);
    void onMessage4161(DantaInChim&) {}
    void onGameStart(DantaInChim& message);
    void onGameState(DantaInChim& message);
    void onGameAction(DantaInChim& message);
    void onGameEnd(DantaInChim& message);
    void onNewRound(DantaInChim& message);

    // A line of the table's own chat, such as the start of a game. The sender may be empty.
    virtual void showMessage(const std::string& /*sender*/, const std::string& /*text*/) {}

    // In the order of arrival. No two share a user or a seat.
    engine::Vector<OPlayer> players;
    // Everybody present, seated or not, and the ids of those among them who watch.
    std::vector<OPlayerInList> playersInBoard;
    std::vector<int> viewers;
    // The users about whom request 279 was sent in this round.
    std::vector<int> roundList;
    // How the last game ended; each game has its own codes.
    int endKind = -1;
    // Whose turn it was when the game started, or when the server last restored the game's state.
    int firstTurnUserId = 0;
    // Set at the start of a game, for the game to clear when it has dealt.
    bool handStarted = false;

protected:
    virtual OPlayer* createPlayer() { return make<OPlayer>(*this); }
    // The record of a player on any other seat is ignored.
    virtual bool hasSeat(int /*seat*/) const { return true; }

    // The scene exists and is still empty.
    virtual void onShown() {}
    virtual void onSeated(OPlayer&) {}
    // The player is no longer in `players`.
    virtual void onUnseated(OPlayer& player) { player.stop(); }
    // The seats may not have changed, but the owner may have.
    virtual void updateOwnerMark() {}
    virtual void onSettingsApplied() {}
    virtual void onReady(OPlayer&) {}
    virtual void onGameStarted() {}
    // Runs before a game state replaces the hands.
    virtual void beforeGameState() {}
    // Read the whole body and check `ranShort` before acting on it.
    virtual void onAction(GameAction&) {}
    virtual void onGameEnded() {}
    virtual void onRoundReset() {}

private:
    // Null for a record that is cut short or has no seat here.
    OPlayer* readPlayer(DantaInChim& message);
    // The players who hold the newcomer's user id or seat.
    engine::Vector<OPlayer> displacedBy(const OPlayer& newcomer) const;
    OPlayer* seatPlayer(DantaInChim& message);
    void unseat(OPlayer& player);
    void refreshPlayersInBoard();
    void announceSettings(SettingsChange::Kind kind);
    void storeSnapshot(GameSnapshot& snapshot);
    void storeResult(GameResult::Seat& result);
    void keepAfterGamePromise(OPlayer& own);

    WeakPtr<engine::Node> layer_;
};

}  // namespace kovrane

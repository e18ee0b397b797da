#pragma once

#include <string>

#include "core/DataOutChim.h"
#include "core/Types.h"
#include "engine/Data.h"
#include "model/StepTimer.h"

namespace kovrane {

class DantaInChim;
class OBoard;

enum class PlayState { None = -1, Waiting = 0, Ready = 1, Playing = 2, Result = 3 };

// A user who sits at the table: the server's record, the two requests of a seat, and the operations through
// which a game shows it.
class OPlayer : public engine::Ref, public StepTimer {
public:
    explicit OPlayer(OBoard& board);

    // The table's scene keeps the board alive for as long as anything there can reach a player.
    OBoard& board() const { return *board_.get(); }
    bool isOwn() const;
    bool isPlaying() const { return playState == PlayState::Playing; }

    void read(DantaInChim& message);
    // The short record, which says nothing about the seat.
    void readUpdate(DantaInChim& message);
    // Stands the user up instead when the money no longer covers the stake.
    void requestReady();
    // The payload starts with the game's sub-command.
    void sendAction(const DataOutChim& payload);

    // Decodes `cardData`, which may be empty.
    virtual void parseCards() {}
    virtual void resetHand() {}

    void refresh();
    // The seat panel, and the cards as `playState` asks for them.
    virtual void showInfo() {}
    virtual void showCards() {}
    // At the end of a game, when `cardData` holds the final hand.
    virtual void showFinalCards() {}
    virtual void showChat(const std::string& /*text*/) {}
    virtual void showEmotion(int /*emotion*/) {}
    virtual void setMoney(int amount) { money = amount; }
    // The player is leaving: takes everything off the seat.
    virtual void clearSeat() {}
    // Ends whatever is running at the seat.
    virtual void stop() { stopTimer(); }

    int userId = 0;
    std::string name;
    double avatarId = 1;
    int onlineState = -1;
    int money = 0;
    // The level badge is looked up from it.
    int paymentScore = 0;
    // Counts from 1.
    int seat = -1;
    PlayState playState = PlayState::None;
    int turnSeconds = 20;
    // The game's own part of the record, or of the last message that carried cards.
    engine::Data cardData;
    // The outcome of the last game.
    int resultPlace = 0;
    int moneyChange = 0;
    bool standUpAfterGame = false;
    bool leaveAfterGame = false;

private:
    void readIdentity(DantaInChim& message);
    void readMoney(DantaInChim& message);

    WeakPtr<OBoard> board_;
};

// The time that the player on turn has left, from the seconds in the record and the table's countdown, which
// covers only the last minute.
int remainingTurnSeconds(int recordSeconds, int countdown);

}  // namespace kovrane

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/table/Dealer.h"

namespace standin {

enum class TableState { Waiting = 0, Playing = 1, Result = 2 };
enum class SeatState { NotReady = 0, Ready = 1, Playing = 2, Result = 3 };

struct TableSettings {
    int id = 0;
    int gameType = 0;
    int zoneId = 0;
    std::string zoneName;
    int roomId = 0;
    std::string roomName;
    int number = 1;
    int seats = 4;
    MoneyKind moneyKind = MoneyKind::First;
    int stake = 100;
    // A seat takes this many stakes.
    int requiredFactor = 1;
    int turnSeconds = 20;
    std::string password;
    // Keeps the settings button from the owner.
    bool isFixed = true;
};

// A seat that is taken. Seats count from 1.
struct Seat {
    int number = 0;
    std::shared_ptr<Player> player;
    SeatState state = SeatState::NotReady;
    // The game's own bytes about this player, sent as they stand.
    Bytes data;
    // Won or lost in this game so far; Table::credit keeps it.
    int change = 0;
    // The place, or whatever else the game reports at its end.
    int result = 0;

    int userId() const { return player->id; }
};

// What the tables of all games share: who sits where, getting ready, the messages that frame a game, the
// balances and the timed steps. With a dealer it plays by itself. Without one it is scripted: it still
// answers sitting, standing and getting ready, but a test seats the others and calls start, act, finish and
// newRound.
class Table {
public:
    static constexpr int kNobody = -1;

    Table(Server& server, TableSettings settings);
    ~Table();

    TableSettings settings;
    TableState state = TableState::Waiting;
    int ownerId = 0;
    int turnUserId = 0;
    // The game's own bytes in a description of the table, and the figure beside them, which is usually the
    // pot.
    Bytes data;
    int gameValue = 0;

    // Seats. Each change is told to the user when the user is here.

    Seat& seat(int number, const Player& opponent);
    Seat& seatUser(int number, std::shared_ptr<Player> user);
    // Seats a regular who can afford the table and is not at it yet.
    Seat& seatRegular(int number);
    // Seats an invited player on the lowest free seat, who gets ready like the others.
    void seatGuest(const Player& guest);
    void unseat(int number);
    void setReady(int number);

    std::map<int, Seat>& seats() { return seats_; }
    Seat* findSeat(int userId);
    // Null unless the user sits here.
    Seat* userSeat();
    bool isUser(const Seat& seat) const { return seat.player == user_; }
    // Those dealt into the current game, in seat order.
    std::vector<Seat*> players();
    // The lowest free seat, or 0.
    int freeSeat() const;
    int requiredMoney() const { return settings.stake * settings.requiredFactor; }
    int money(const Seat& seat) const { return seat.player->balance(settings.moneyKind); }

    // A game, from start to finish.

    // Deals everybody in and sends each seat's data.
    void start(int firstUserId, const Bytes& gameData = {});
    // Reports a move or an event of the game.
    void act(int userId, int subCommand, const Bytes& body = {});
    // Sends `data` and each seat's data again in mid-game.
    void sendState();
    // Adds to a balance, or takes from it as much as it holds. Returns the amount that was moved, signed.
    int credit(Seat& seat, int amount);
    // Sends each player's balance, change, result and data. With a dealer, the new round follows the pause.
    void finish(int endKind, const Bytes& gameData = {}, double pauseSeconds = 6);
    void newRound();

    // Runs the step later, unless the game ends or the user leaves first.
    void after(double seconds, Timeline::Step step);
    // Gives the turn to this seat. `move` makes the simplest legal move for it: after a moment's thought for
    // an opponent, when the time is up for the user. The next call, or endTurn, withdraws it.
    void giveTurn(const Seat& seat, Timeline::Step move);
    void endTurn();
    // The cards 0 to 51 in the order that the server's seed decides.
    Bytes shuffledDeck();

    // The user's visit, as the lobby drives it.

    void enter(std::shared_ptr<Player> user, const DealerFactory& makeDealer);
    // Sends the whole table, from which the client builds its scene afresh.
    void sendSnapshot();
    // The link has dropped. The game goes on, but nothing is sent until the next snapshot.
    void loseUser() { isWatched_ = false; }
    // Calls off a running game.
    void leave();
    void onSit(int number);
    // Waits for the end of a game that the user plays in.
    void onStandUp();
    void onReady();
    void onAction(Reader& payload);
    // What the dealer has dealt to the seat; nothing at a scripted table.
    Bytes cardsOf(const Seat& seat) const { return dealer_ ? dealer_->cardsOf(seat) : Bytes{}; }

    // This table's row in the list of a room.
    Bytes listEntry() const;

private:
    void send(CommandId id, const Bytes& payload);
    Seat& place(int number, std::shared_ptr<Player> player, CommandId announcement);
    Bytes header() const;
    Bytes seatRecord(const Seat& seat) const;
    Bytes gameRecords(const Bytes& gameData);
    void cancelSteps();
    void gatherOpponents();
    void startWhenReady();

    Server& server_;
    std::map<int, Seat> seats_;
    std::shared_ptr<Player> user_;
    std::unique_ptr<Dealer> dealer_;
    int nextRegular_;
    double turnEnd_ = 0;
    bool isWatched_ = false;
    bool standsAfterGame_ = false;
};

}  // namespace standin

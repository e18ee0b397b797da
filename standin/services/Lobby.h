#pragma once

#include "standin/Server.h"
#include "standin/table/Table.h"

namespace standin {

class Accounts;

struct Game {
    int type = 0;
    int seats = 0;
    // A seat takes this many stakes, in the first and in the second balance.
    int requiredFactor0 = 10;
    int requiredFactor1 = 5;
    bool isClosed = false;
    // Without one, the game's tables are scripted.
    DealerFactory makeDealer;
};

struct Room {
    int id = 0;
    int zoneId = 0;
    std::string name;
    int lowestStake = 0;
    int players = 0;
    int capacity = 100;
};

// The way from the hall to a table and back: the games, their rooms and tables, and where the user is.
// Every game has the same rooms. The table requests are passed on to the table that the user is at.
class Lobby : public Service {
public:
    // That of the one locked table in each room.
    static constexpr std::string_view kTablePassword = "1234";

    explicit Lobby(Server& server);

    // Throws std::out_of_range for a type that is not listed.
    Game& game(int type) { return games_.at(type); }
    std::vector<Room>& rooms() { return rooms_; }
    // The tables of a room in the order of their numbers, set up on first use.
    std::vector<std::unique_ptr<Table>>& tables(int gameType, int roomId);
    // Null unless the user is at a table.
    Table* table() const { return table_; }

    template <class GameDealer, class... Arguments>
    void setDealer(int gameType, Arguments... arguments) {
        game(gameType).makeDealer = [=](Table& table) {
            return std::make_unique<GameDealer>(table, arguments...);
        };
    }

    // Takes the game's dealer away and leaves its first room with a single empty table, for a test to
    // arrange.
    Table& script(int gameType);

    // These answer as if the client had asked. An unknown room gives the first.
    void enterRoom(int gameType, int roomId = 0);
    void enterTable(Table& table);

    void onConnected() override;
    void onLoggingIn() override;

private:
    void registerRoomRequests();
    void registerTableRequests();
    void onTable(CommandId request, std::function<void(Table&, Reader&)> handler);
    void changeRoom(int roomId);
    void join(int tableId, int seat);
    void joinAny();
    void comeBack(Reader& payload);
    void leaveTable();
    void leaveRoom();
    void logOut();

    const Room& room(int id) const;
    std::string gameName(int type) const;
    std::unique_ptr<Table> makeTable(int gameType, const Room& room, int number);
    void sendRooms();
    void sendTables();

    Server& server_;
    Accounts& accounts_;
    std::map<int, Game> games_;
    std::vector<Room> rooms_;
    std::map<std::pair<int, int>, std::vector<std::unique_ptr<Table>>> tables_;
    // Both are 0 in the hall.
    int gameType_ = 0;
    int roomId_ = 0;
    Table* table_ = nullptr;
    int lastUserId_ = 0;
};

}  // namespace standin

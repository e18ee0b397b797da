#include "standin/services/Lobby.h"

#include <algorithm>

#include "standin/services/Accounts.h"

namespace standin {

namespace {

constexpr CommandId kSelectGame = 33;
constexpr CommandId kJoinTable = 34;
constexpr CommandId kJoinTableAtSeat = 35;
constexpr CommandId kSitDown = 36;
constexpr CommandId kJoinAnyTable = 37;
constexpr CommandId kStandUp = 48;
constexpr CommandId kLeaveAsViewer = 49;
constexpr CommandId kLeaveAsPlayer = 50;
constexpr CommandId kLeaveRoom = 51;
constexpr CommandId kLogOut = 52;
constexpr CommandId kChangeRoom = 64;
constexpr CommandId kEnterRoom = 65;
constexpr CommandId kReady = 96;
constexpr CommandId kGameAction = 98;
constexpr CommandId kComeBack = 293;

constexpr CommandId kServerMessage = 4100;
constexpr CommandId kGameList = 4128;
constexpr CommandId kRoomList = 4129;
constexpr CommandId kTableList = 4130;
constexpr CommandId kRoomExit = 4143;
constexpr CommandId kLoggedOutInHall = 4144;
constexpr CommandId kLoggedOutInRoom = 4145;
constexpr CommandId kLoggedOutAtTable = 4146;

constexpr int kNoSuchTable = 4;
constexpr int kGameNameTexts = 803;

std::map<int, Game> standardGames() {
    const std::vector<Game> listed{{5, 4},          {6, 4},
                                   {7, 4, 20, 10},  {9, 5, 20, 10},
                                   {10, 6, 20, 10}, {11, 4, 20, 10},
                                   {13, 4},         {15, 6},
                                   {16, 6, 20, 10}, {.type = 17, .seats = 9, .isClosed = true}};
    std::map<int, Game> games;
    for (const Game& game : listed) games[game.type] = game;
    return games;
}

// Zone ids count from 1.
constexpr std::array<std::string_view, 2> kZoneNames{"Riverside", "Old Town"};

// The last digit of a room's id chooses the picture on the client's room button.
std::vector<Room> standardRooms() {
    return {{.id = 11, .zoneId = 1, .name = "Casual", .lowestStake = 100, .players = 42},
            {.id = 12, .zoneId = 1, .name = "Expert", .lowestStake = 1'000, .players = 67},
            {.id = 13, .zoneId = 1, .name = "VIP", .lowestStake = 10'000, .players = 8},
            {.id = 21, .zoneId = 2, .name = "Teahouse", .lowestStake = 100, .players = 23},
            {.id = 22, .zoneId = 2, .name = "Festival", .lowestStake = 1'000, .players = 100}};
}

struct TablePlan {
    static constexpr int kAll = 99;

    int stakes;
    int freeSeats;
    MoneyKind moneyKind = MoneyKind::First;
    bool isLocked = false;
};

// In the first room the client lists the highest stake first, which is table 1.
constexpr std::array<TablePlan, 9> kTablePlans{{
    {.stakes = 10, .freeSeats = 1},
    {.stakes = 5, .freeSeats = 2},
    {.stakes = 5, .freeSeats = 0},
    {.stakes = 2, .freeSeats = 1, .moneyKind = MoneyKind::Second},
    {.stakes = 2, .freeSeats = 2, .isLocked = true},
    {.stakes = 1, .freeSeats = 3},
    {.stakes = 10, .freeSeats = TablePlan::kAll},
    {.stakes = 2, .freeSeats = TablePlan::kAll},
    {.stakes = 1, .freeSeats = TablePlan::kAll, .moneyKind = MoneyKind::Second},
}};

}  // namespace

Lobby::Lobby(Server& server)
    : server_(server), accounts_(server.get<Accounts>()), games_(standardGames()), rooms_(standardRooms()) {
    registerRoomRequests();
    registerTableRequests();
}

void Lobby::registerRoomRequests() {
    server_.on(kSelectGame, [this](Reader& in) { enterRoom(in.byte()); });
    server_.on(kChangeRoom, [this](Reader& in) { changeRoom(in.int16()); });
    server_.on(kEnterRoom, [this](Reader& in) {
        in.int16();
        changeRoom(in.int16());
    });
    server_.on(kJoinTable, [this](Reader& in) { join(in.int32(), 0); });
    server_.on(kJoinTableAtSeat, [this](Reader& in) {
        const int tableId = in.int32();
        join(tableId, in.byte());
    });
    server_.on(kJoinAnyTable, [this](Reader&) { joinAny(); });
    server_.on(kComeBack, [this](Reader& in) { comeBack(in); });
    server_.on(kLeaveRoom, [this](Reader&) {
        leaveRoom();
        server_.push(kRoomExit, Writer().int32(accounts_.user().id));
    });
    server_.on(kLogOut, [this](Reader&) { logOut(); });
}

void Lobby::registerTableRequests() {
    onTable(kSitDown, [](Table& table, Reader& in) { table.onSit(in.byte()); });
    onTable(kStandUp, [](Table& table, Reader&) { table.onStandUp(); });
    onTable(kReady, [](Table& table, Reader&) { table.onReady(); });
    onTable(kGameAction, [](Table& table, Reader& in) { table.onAction(in); });
    for (const CommandId leave : {kLeaveAsViewer, kLeaveAsPlayer}) {
        onTable(leave, [this](Table&, Reader&) { enterRoom(gameType_, roomId_); });
    }
}

void Lobby::onTable(CommandId request, std::function<void(Table&, Reader&)> handler) {
    server_.on(request, [this, handler = std::move(handler)](Reader& in) {
        if (table_) handler(*table_, in);
    });
}

std::vector<std::unique_ptr<Table>>& Lobby::tables(int gameType, int roomId) {
    const auto [entry, isNew] = tables_.try_emplace({gameType, roomId});
    std::vector<std::unique_ptr<Table>>& tables = entry->second;
    if (!isNew) return tables;

    for (const TablePlan& plan : kTablePlans) {
        Table& table =
            *tables.emplace_back(makeTable(gameType, room(roomId), static_cast<int>(tables.size()) + 1));
        table.settings.stake *= plan.stakes;
        table.settings.moneyKind = plan.moneyKind;
        if (plan.moneyKind == MoneyKind::Second)
            table.settings.requiredFactor = game(gameType).requiredFactor1;
        if (plan.isLocked) table.settings.password = kTablePassword;
        // The first seat, which the client shows at the bottom, stays free the longest.
        for (int seat = plan.freeSeats + 1; seat <= table.settings.seats; ++seat) table.seatRegular(seat);
    }
    return tables;
}

std::unique_ptr<Table> Lobby::makeTable(int gameType, const Room& room, int number) {
    return std::make_unique<Table>(server_,
                                   TableSettings{.id = (gameType * 100 + room.id) * 100 + number,
                                                 .gameType = gameType,
                                                 .zoneId = room.zoneId,
                                                 .zoneName = std::string(kZoneNames.at(room.zoneId - 1)),
                                                 .roomId = room.id,
                                                 .roomName = room.name,
                                                 .number = number,
                                                 .seats = game(gameType).seats,
                                                 .stake = room.lowestStake,
                                                 .requiredFactor = game(gameType).requiredFactor0});
}

Table& Lobby::script(int gameType) {
    leaveTable();
    game(gameType).makeDealer = nullptr;
    auto& only = tables_[{gameType, rooms_.front().id}];
    only.clear();
    return *only.emplace_back(makeTable(gameType, rooms_.front(), 1));
}

void Lobby::enterRoom(int gameType, int roomId) {
    if (!games_.contains(gameType)) return;
    leaveTable();
    gameType_ = gameType;
    roomId_ = room(roomId).id;
    // Only the room list takes the client away from a table, and only the table list ends its waiting.
    sendRooms();
    sendTables();
}

// The client knows the game's rooms already.
void Lobby::changeRoom(int roomId) {
    if (table_ || roomId_ == 0) return;
    roomId_ = room(roomId).id;
    sendTables();
}

void Lobby::enterTable(Table& table) {
    if (table_ == &table) return table.sendSnapshot();
    leaveTable();
    table_ = &table;
    gameType_ = table.settings.gameType;
    roomId_ = table.settings.roomId;
    table.enter(accounts_.sharedUser(), game(gameType_).makeDealer);
}

void Lobby::join(int tableId, int seat) {
    for (const auto& table : tables_[{gameType_, roomId_}]) {
        if (table->settings.id != tableId) continue;
        enterTable(*table);
        table->onSit(seat);
        return;
    }
    server_.push(kServerMessage, Writer().byte(kNoSuchTable).string(""));
}

void Lobby::joinAny() {
    for (const auto& table : tables_[{gameType_, roomId_}]) {
        const bool isAffordable =
            accounts_.user().balance(table->settings.moneyKind) >= table->requiredMoney();
        if (isAffordable && table->freeSeat() && table->settings.password.empty()) {
            return join(table->settings.id, table->freeSeat());
        }
    }
    server_.push(kServerMessage, Writer().byte(kNoSuchTable).string(""));
}

void Lobby::comeBack(Reader& payload) {
    const int gameType = payload.byte();
    payload.int16();
    const int roomId = room(payload.int16()).id;
    const int tableId = payload.int32();
    if (!games_.contains(gameType)) return;
    for (const auto& table : tables(gameType, roomId)) {
        if (table->settings.id == tableId) return enterTable(*table);
    }
    enterRoom(gameType, roomId);
}

void Lobby::leaveTable() {
    if (table_) std::exchange(table_, nullptr)->leave();
}

void Lobby::leaveRoom() {
    leaveTable();
    gameType_ = 0;
    roomId_ = 0;
}

void Lobby::logOut() {
    const CommandId reply = table_ ? kLoggedOutAtTable : roomId_ ? kLoggedOutInRoom : kLoggedOutInHall;
    leaveRoom();
    server_.push(reply);
    server_.announce(&Service::onLoggedOut);
}

void Lobby::onConnected() {
    if (table_) table_->loseUser();
}

void Lobby::onLoggingIn() {
    if (std::exchange(lastUserId_, accounts_.user().id) != accounts_.user().id) leaveRoom();
    Writer out;
    out.byte(static_cast<int>(games_.size()));
    for (const auto& [type, game] : games_) {
        out.byte(type).string(gameName(type)).byte(0);
        out.int32(game.requiredFactor1).int32(0).int32(game.requiredFactor0).int32(0).byte(game.isClosed);
    }
    server_.push(kGameList, out);
}

const Room& Lobby::room(int id) const {
    const auto found = std::ranges::find(rooms_, id, &Room::id);
    return found == rooms_.end() ? rooms_.front() : *found;
}

std::string Lobby::gameName(int type) const {
    const std::vector<std::string>& texts = server_.config().texts;
    return kGameNameTexts + type < std::ssize(texts) ? texts[kGameNameTexts + type] : "";
}

void Lobby::sendRooms() {
    Writer out;
    out.byte(gameType_).string(gameName(gameType_)).byte(kZoneNames.size());
    for (int zoneId = 1; zoneId <= std::ssize(kZoneNames); ++zoneId) {
        out.int16(zoneId).string(kZoneNames[zoneId - 1]);
        out.int16(static_cast<int>(std::ranges::count(rooms_, zoneId, &Room::zoneId)));
        for (const Room& room : rooms_) {
            if (room.zoneId != zoneId) continue;
            out.int16(room.id).int16(zoneId).byte(0).string(room.name).int32(0);
            out.int16(room.players).int16(room.capacity);
        }
    }
    server_.push(kRoomList, out);
}

void Lobby::sendTables() {
    const Room& current = room(roomId_);
    const auto& listed = tables(gameType_, roomId_);
    Writer out;
    out.byte(gameType_).string(kZoneNames.at(current.zoneId - 1)).int16(current.zoneId);
    out.string(current.name).int16(current.id).string(current.name).int16(static_cast<int>(listed.size()));
    for (const auto& table : listed) out.raw(table->listEntry());
    server_.push(kTableList, out);
}

}  // namespace standin

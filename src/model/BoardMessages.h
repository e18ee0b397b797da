#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DantaInChim.h"
#include "core/GameType.h"

// The table messages that all games share, as plain values. A reader answers nothing for a message that is
// cut short.
namespace kovrane {

enum class BoardState { Waiting = 0, Playing = 1, Result = 2 };

// What the owner of a table can change.
struct BoardSettings {
    int seatCount = 2;
    // Which of the user's balances the table plays for.
    int moneyKind = 0;
    int stake = 0;
    int turnSeconds = 20;
    std::string password;
};

// The table as the server describes it to a user who enters.
struct BoardInfo : BoardSettings {
    GameType type = GameType::None;
    int zoneId = 0;
    std::string roomName;
    int roomId = 0;
    std::string boardName;
    int boardId = 0;
    // The number that the table goes by in its room.
    int number = 0;
    // The seconds that are left of the running turn.
    int countdown = 0;
    // 0 lets the owner change the settings, 1 locks them.
    int startFlag = 0;
    int pot = 0;
    BoardState state = BoardState::Waiting;
    int ownerId = 0;
    // Whose turn it is, or who holds the bank.
    int currentUserId = 0;
    // The game's own part of the last snapshot, game state, game start or game end.
    engine::Data gameData;
};

struct SettingsChange {
    // The first two make every player get ready anew; only the first is confirmed to the owner.
    enum class Kind { Confirmed = 1, Unconfirmed = 2, Silent = 3 };

    Kind kind;
    // Absent for any other kind, which reports a change that failed.
    std::optional<BoardSettings> settings;
};

// The body of a game start and of a game state.
struct GameSnapshot {
    struct Seat {
        int userId;
        engine::Data cardData;
    };

    int currentUserId;
    engine::Data gameData;
    std::vector<Seat> seats;
};

struct GameResult {
    struct Seat {
        int userId;
        int money;
        int moneyChange;
        int place;
        engine::Data cardData;
    };

    int endKind;
    engine::Data gameData;
    std::vector<Seat> seats;
};

// One move, in the envelope that all games use. The body may be empty.
struct GameAction {
    int userId;
    int subCommand;
    DantaInChim body;
};

std::optional<BoardInfo> readBoardInfo(DantaInChim& message);
std::optional<SettingsChange> readSettingsChange(DantaInChim& message);
std::optional<GameSnapshot> readGameSnapshot(DantaInChim& message);
std::optional<GameResult> readGameResult(DantaInChim& message);
std::optional<GameAction> readGameAction(DantaInChim& message);

}  // namespace kovrane

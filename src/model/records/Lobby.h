#pragma once

#include <string>
#include <vector>

#include "core/GameType.h"

namespace kovrane {

class DantaInChim;

// One game of the hall's game list.
struct GameListEntry {
    GameType gameType = GameType::None;
    std::string gameName;
    // A table asks for its stake times the factor of its money kind.
    int requiredFactor0 = 1;
    int requiredFactor1 = 1;
    int gameClosed = 1;

    void read(DantaInChim& message);
};

// A room of a zone, as the room list shows it.
struct OResumeRoom {
    int roomId = 0;
    int zoneId = 0;
    std::string name;
    int playerCount = 0;
    int capacity = 0;

    void read(DantaInChim& message);
};

// A zone of a game with its rooms.
struct OResumeZone {
    int zoneId = 0;
    std::string name;
    std::vector<OResumeRoom> rooms;

    void read(DantaInChim& message);
};

// A user seated at a table of the table list. The list only counts them.
struct OPlayerInListBoard {
    int userId = 0;

    void read(DantaInChim& message);
};

// A table of the current room, as the table list shows it.
struct OResumeBoard {
    int boardId = 0;
    std::string password;
    int moneyKind = 0;
    int stake = 0;
    int maxPlayers = 0;
    int number = 0;
    // 1 while a game runs.
    int status = 0;
    std::vector<OPlayerInListBoard> players;

    void read(DantaInChim& message);
    void removePlayer(int userId);
};

}  // namespace kovrane

#pragma once

#include <string>
#include <vector>

#include "core/Command.h"
#include "core/GameType.h"
#include "core/Singleton.h"
#include "core/Types.h"
#include "model/records/Lobby.h"

namespace kovrane {

class OBoard;

// The game that the user picked, its zones and rooms, and the table that the user is at.
class OGame : public Singleton<OGame> {
public:
    // Null away from a table.
    OBoard* getBoard() const { return board_.get(); }
    // Forgets the table and stops everything that was running on it.
    void dropBoard();
    // Asks to leave the table. The server's room list then ends the visit.
    void leaveBoard();

    void requestPlayNow(GameType type, int zoneId = 0, int roomId = 0);
    // To another room of the same zone, and to a room of another zone.
    void requestChangeRoom(int roomId);
    void requestEnterRoom(int zoneId, int roomId);
    void requestLeaveRoom();
    // What the client sends when it returns to the foreground at a table, the data request first.
    void requestBoardResumeData();
    void requestBoardResume();

    void onEnterRoom(DantaInChim& message);
    void onJoinBoard(DantaInChim& message);
    // Hands a table command to the current board, if there is one.
    void dispatchBoardMessage(Command command, DantaInChim& message);
    // The commands that dispatchBoardMessage knows.
    static std::vector<Command> boardCommands();

    GameType gameType = GameType::None;
    std::string gameName;
    std::vector<OResumeZone> zones;

private:
    RefPtr<OBoard> board_;
};

}  // namespace kovrane

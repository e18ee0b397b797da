#pragma once

#include <string>
#include <vector>

#include "core/GameType.h"
#include "core/Singleton.h"
#include "model/records/Lobby.h"
#include "model/records/Players.h"

namespace kovrane {

// The room that the user is in, with its tables and the players present. A message may replace either list,
// so a row keeps a table's id or a copy of its record.
class ORoom : public Singleton<ORoom> {
public:
    // Forgets the room.
    static void reset() { destroyInstance(); }

    OResumeBoard* findBoard(int boardId);
    void removeExitedPlayer(int userId);
    void refreshRoomScreen();

    void requestJoinBoard(int boardId);
    void requestJoinBoardAtSeat(int boardId, int seat);

    void onBoardList(DantaInChim& message);
    void onPlayerList(DantaInChim& message);
    void onPlayerEnter(DantaInChim& message);
    void onPlayerLeave(DantaInChim& message);
    void onBoardPlayerAdded(DantaInChim& message);
    void onBoardPlayerRemoved(DantaInChim& message);
    void onBoardUpdated(DantaInChim& message);
    void onMessage4147(DantaInChim& message);
    void onMessage4151(DantaInChim& message);
    void onLoggedOut(DantaInChim& message);

    GameType type = GameType::None;
    int zoneId = 0;
    std::string roomName;
    int roomId = 0;
    std::vector<OResumeBoard> boards;
    std::vector<OPlayerInList> players;
};

}  // namespace kovrane

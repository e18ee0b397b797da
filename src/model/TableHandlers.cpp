#include "model/TableHandlers.h"

#include "core/Dispatcher.h"
#include "core/Hooks.h"
#include "model/OGame.h"
#include "model/OHall.h"
#include "model/ORoom.h"

namespace kovrane {
namespace {

class CurrentGame : public GameHooks {
public:
    GameType getGameType() override { return OGame::getInstance()->gameType; }
};

}  // namespace

void registerTableHandlers() {
    GameHooks::install<CurrentGame>();

    Dispatcher& dispatcher = *Dispatcher::getInstance();
    dispatcher.on(Command::RoomExit, &OHall::onMessage4143);
    dispatcher.on(Command::LoggedOutInHall, &OHall::onLoggedOut);

    dispatcher.on(Command::BoardList, &ORoom::onBoardList);
    dispatcher.on(Command::RoomPlayerList, &ORoom::onPlayerList);
    dispatcher.on(Command::RoomPlayerJoined, &ORoom::onPlayerEnter);
    dispatcher.on(Command::RoomPlayerLeft, &ORoom::onPlayerLeave);
    dispatcher.on(Command::RoomBoardPlayerAdded, &ORoom::onBoardPlayerAdded);
    dispatcher.on(Command::RoomBoardValueUpdated, &ORoom::onBoardPlayerRemoved);
    dispatcher.on(Command::RoomBoardUpdated, &ORoom::onBoardUpdated);
    dispatcher.on(Command::Message4147, &ORoom::onMessage4147);
    dispatcher.on(Command::Message4151, &ORoom::onMessage4151);
    dispatcher.on(Command::LoggedOutInRoom, &ORoom::onLoggedOut);

    dispatcher.on(Command::RoomList, &OGame::onEnterRoom);
    dispatcher.on(Command::BoardEntered, &OGame::onJoinBoard);
    for (const Command command : OGame::boardCommands()) {
        dispatcher.on(command, [command](DantaInChim& message) {
            OGame::getInstance()->dispatchBoardMessage(command, message);
        });
    }
}

}  // namespace kovrane

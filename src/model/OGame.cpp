#include "model/OGame.h"

#include <algorithm>
#include <array>

#include "core/DantaInChim.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "model/GameRegistry.h"
#include "model/LobbyView.h"
#include "model/OBoard.h"
#include "model/records/RecordReader.h"
#include "ui/Loading.h"

namespace kovrane {
namespace {

struct BoardRoute {
    Command command;
    void (OBoard::*handler)(DantaInChim&);
};

constexpr auto kBoardRoutes = std::to_array<BoardRoute>({
    {Command::PlayerEmotion, &OBoard::onEmotion},
    {Command::BoardPlayerList, &OBoard::onPlayersInBoard},
    {Command::BoardPlayerAdded, &OBoard::onPlayerInBoardAdded},
    {Command::PlayerEnteredBoard, &OBoard::onPlayerEnter},
    {Command::PlayerSatDown, &OBoard::onPlayerSit},
    {Command::PlayerLeftSeat, &OBoard::onPlayerLeaveSeat},
    {Command::BoardPlayerRemoved, &OBoard::onPlayerInBoardRemoved},
    {Command::LoggedOutAtBoard, &OBoard::onLoggedOut},
    {Command::BoardSettings, &OBoard::onSettingsChanged},
    {Command::GameState, &OBoard::onGameState},
    {Command::PlayerReady, &OBoard::onPlayerReady},
    {Command::BoardMessage4161, &OBoard::onMessage4161},
    {Command::GameStart, &OBoard::onGameStart},
    {Command::GameActionUpdate, &OBoard::onGameAction},
    {Command::GameEnd, &OBoard::onGameEnd},
    {Command::NewRound, &OBoard::onNewRound},
    {Command::ViewerJoined, &OBoard::onViewerJoin},
    {Command::ViewerLeft, &OBoard::onViewerLeave},
    {Command::ViewerList, &OBoard::onViewerList},
});

}  // namespace

void OGame::dropBoard() {
    if (board_) board_->stop();
    board_.reset();
}

void OGame::leaveBoard() {
    if (board_) board_->requestLeave();
    Loading::showOnScene();
}

void OGame::requestPlayNow(GameType type, int zoneId, int roomId) {
    send(Command::SelectGame, Byte{type}, Int16{zoneId}, Int16{roomId});
}

void OGame::requestChangeRoom(int roomId) {
    send(Command::ChangeRoom, Int16{roomId});
}

void OGame::requestEnterRoom(int zoneId, int roomId) {
    send(Command::EnterRoom, Int16{zoneId}, Int16{roomId});
}

void OGame::requestLeaveRoom() {
    send(Command::LeaveRoom);
}

void OGame::requestBoardResumeData() {
    send(Command::BoardResumeData);
}

void OGame::requestBoardResume() {
    send(Command::BoardResume);
}

void OGame::onEnterRoom(DantaInChim& message) {
    const GameType type{message.readByte()};
    std::string name = message.readString();
    std::vector<OResumeZone> newZones = readRecords<OResumeZone>(message, message.readByte());
    if (message.ranShort()) return;

    gameType = type;
    gameName = std::move(name);
    zones = std::move(newZones);
    dropBoard();
    LobbyView::get().reloadRooms();
    if (Stage::getInstance()->getScreen() != Screen::Room) Stage::getInstance()->showRoom();
}

void OGame::onJoinBoard(DantaInChim& message) {
    message.markPosition();
    const RefPtr<OBoard> board = GameRegistry::getInstance()->createBoard(GameType{message.readByte()});
    message.rewindToMark();
    if (!board || !board->readInfo(message)) return;

    dropBoard();
    board_ = board;
    gameType = board->type;
    board->show();
}

void OGame::dispatchBoardMessage(Command command, DantaInChim& message) {
    // The handler may drop the board that it runs on.
    const RefPtr<OBoard> board = board_;
    const auto route = std::ranges::find(kBoardRoutes, command, &BoardRoute::command);
    if (board && route != kBoardRoutes.end()) (board.get()->*route->handler)(message);
}

std::vector<Command> OGame::boardCommands() {
    std::vector<Command> commands;
    for (const BoardRoute& route : kBoardRoutes) commands.push_back(route.command);
    return commands;
}

}  // namespace kovrane

#include "model/ORoom.h"

#include <algorithm>

#include "core/DantaInChim.h"
#include "core/RText.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "model/LobbyView.h"
#include "model/Logout.h"
#include "model/OPlayerInfo.h"
#include "model/records/RecordReader.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

// The texts of two answers that consist of a status byte.
struct StatusTexts {
    TextId forZero;
    TextId forOne;
};
constexpr StatusTexts kLeaveRoomTexts{TextId{334}, TextId{333}};
constexpr StatusTexts kRequest55Texts{TextId{335}, TextId{336}};

void showStatus(int status, StatusTexts texts) {
    if (status == 0 || status == 1) OPopup::create(getText(status == 0 ? texts.forZero : texts.forOne));
}

bool isRoomShown() {
    return Stage::getInstance()->getScreen() == Screen::Room;
}

void refreshPlayers() {
    if (isRoomShown()) LobbyView::get().refreshPlayersInRoom();
}

void refreshRow(const OResumeBoard& board) {
    if (isRoomShown()) LobbyView::get().refreshBoardItem(board.boardId);
}

}  // namespace

OResumeBoard* ORoom::findBoard(int boardId) {
    const auto board = std::ranges::find(boards, boardId, &OResumeBoard::boardId);
    return board == boards.end() ? nullptr : &*board;
}

void ORoom::removeExitedPlayer(int userId) {
    const auto player = std::ranges::find(players, userId, &OPlayerInList::userId);
    if (player != players.end()) players.erase(player);
}

void ORoom::refreshRoomScreen() {
    if (isRoomShown()) LobbyView::get().refreshRoom();
}

void ORoom::requestJoinBoard(int boardId) {
    send(Command::JoinBoard, Int32{boardId});
}

void ORoom::requestJoinBoardAtSeat(int boardId, int seat) {
    send(Command::JoinBoardAtSeat, Int32{boardId}, Byte{seat});
}

void ORoom::onBoardList(DantaInChim& message) {
    ORoom room;
    room.type = GameType{message.readByte()};
    message.readString();  // The zone's name.
    room.zoneId = message.readShort();
    room.roomName = message.readString();
    room.roomId = message.readShort();
    message.readString();  // The room's title, which no screen shows.
    room.boards = readRecords<OResumeBoard>(message, message.readShort());
    if (message.ranShort()) return;

    room.players = std::move(players);
    *this = std::move(room);
    refreshRoomScreen();
    Loading::hide();
}

void ORoom::onPlayerList(DantaInChim& message) {
    std::vector<OPlayerInList> present = readRecords<OPlayerInList>(message, message.readShort());
    if (message.ranShort()) return;
    players = std::move(present);
    refreshPlayers();
}

void ORoom::onPlayerEnter(DantaInChim& message) {
    auto player = readRecord<OPlayerInList>(message);
    if (message.ranShort() || player.userId == OPlayerInfo::getInstance()->userId) return;
    players.push_back(std::move(player));
    refreshPlayers();
}

void ORoom::onPlayerLeave(DantaInChim& message) {
    removeExitedPlayer(message.readInt());
    refreshPlayers();
}

void ORoom::onBoardPlayerAdded(DantaInChim& message) {
    OResumeBoard* board = findBoard(message.readInt());
    const auto player = readRecord<OPlayerInListBoard>(message);
    if (!board || message.ranShort()) return;
    board->players.push_back(player);
    refreshRow(*board);
}

void ORoom::onBoardPlayerRemoved(DantaInChim& message) {
    OResumeBoard* board = findBoard(message.readInt());
    if (!board) return;
    board->removePlayer(message.readInt());
    refreshRow(*board);
}

void ORoom::onBoardUpdated(DantaInChim& message) {
    OResumeBoard* board = findBoard(message.readInt());
    if (!board) return;
    OResumeBoard updated = *board;
    updated.maxPlayers = message.readByte();
    updated.moneyKind = message.readByte();
    updated.stake = message.readInt();
    updated.password = message.readString();
    if (message.ranShort()) return;
    *board = std::move(updated);
    refreshRow(*board);
}

void ORoom::onMessage4147(DantaInChim& message) {
    showStatus(message.readByte(), kLeaveRoomTexts);
}

void ORoom::onMessage4151(DantaInChim& message) {
    showStatus(message.readByte(), kRequest55Texts);
}

void ORoom::onLoggedOut(DantaInChim&) {
    logOut();
}

}  // namespace kovrane

// The board's messages about who is at the table.
#include <algorithm>

#include "core/RSound.h"
#include "model/Logout.h"
#include "model/OBoard.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/TablePopupHost.h"
#include "model/records/RecordReader.h"

namespace kovrane {
namespace {

// The user's own arrival as a viewer has a sound of its own, and another one at the meld game.
struct ViewerSounds {
    PathId other;
    PathId own;
    PathId ownAtTaBirdla;
};
constexpr ViewerSounds kViewerJoinSounds{PathId::OtherArrivesSound, PathId{919}, PathId{920}};
constexpr ViewerSounds kViewerLeaveSounds{PathId::OtherLeavesSound, PathId{926}, PathId{927}};

bool isOwnUser(int userId) {
    return userId == OPlayerInfo::getInstance()->userId;
}

void playViewerSound(const ViewerSounds& sounds, int userId, GameType game) {
    const PathId own = game == GameType::TaBirdla ? sounds.ownAtTaBirdla : sounds.own;
    playEffect(isOwnUser(userId) ? own : sounds.other);
}

}  // namespace

void OBoard::onPlayersInBoard(DantaInChim& message) {
    std::vector<OPlayerInList> present = readRecords<OPlayerInList>(message, message.readShort());
    if (message.ranShort()) return;
    playersInBoard = std::move(present);
    refreshPlayersInBoard();
}

void OBoard::onPlayerInBoardAdded(DantaInChim& message) {
    auto entry = readRecord<OPlayerInList>(message);
    if (message.ranShort() || isOwnUser(entry.userId)) return;
    playersInBoard.push_back(std::move(entry));
    refreshPlayersInBoard();
}

void OBoard::onPlayerInBoardRemoved(DantaInChim& message) {
    const auto entry = std::ranges::find(playersInBoard, message.readInt(), &OPlayerInList::userId);
    if (entry == playersInBoard.end()) return;
    playersInBoard.erase(entry);
    refreshPlayersInBoard();
}

void OBoard::refreshPlayersInBoard() {
    TablePopupHost::get().refreshPlayersInBoard(playersInBoard);
}

void OBoard::onViewerList(DantaInChim& message) {
    std::vector<int> userIds = message.readList(message.readByte(), &DantaInChim::readInt);
    if (message.ranShort()) return;
    std::erase_if(userIds, [this](int userId) { return !getPlayerInBoard(userId); });
    viewers = std::move(userIds);
}

void OBoard::onViewerJoin(DantaInChim& message) {
    const int userId = message.readInt();
    if (!getPlayerInBoard(userId)) return;
    std::erase(viewers, userId);
    viewers.push_back(userId);
    playViewerSound(kViewerJoinSounds, userId, type);
}

void OBoard::onViewerLeave(DantaInChim& message) {
    removeViewer(message.readInt());
}

void OBoard::removeViewer(int userId) {
    if (!getPlayerInBoard(userId)) return;
    std::erase(viewers, userId);
    playViewerSound(kViewerLeaveSounds, userId, type);
}

void OBoard::onPlayerEnter(DantaInChim& message) {
    const OPlayer* player = seatPlayer(message);
    if (!player) return;
    playersInBoard.emplace_back().setFromPlayer(*player);
    refreshPlayersInBoard();
}

void OBoard::onPlayerSit(DantaInChim& message) {
    seatPlayer(message);
}

void OBoard::onPlayerLeaveSeat(DantaInChim& message) {
    const RefPtr<OPlayer> player = getPlayerById(message.readInt());
    const int newOwnerId = message.readInt();
    if (message.ranShort()) return;

    ownerId = newOwnerId;
    if (player) {
        unseat(*player);
        playEffect(player->isOwn() ? PathId::StandUpSound : PathId::OtherLeavesSound);
    }
    updateOwnerMark();
}

void OBoard::onEmotion(DantaInChim& message) {
    if (OPlayer* player = getPlayerById(message.readInt())) player->showEmotion(message.readByte());
}

void OBoard::onLoggedOut(DantaInChim&) {
    logOut();
}

OPlayer* OBoard::readPlayer(DantaInChim& message) {
    OPlayer* player = createPlayer();
    player->read(message);
    return !message.ranShort() && hasSeat(player->seat) ? player : nullptr;
}

engine::Vector<OPlayer> OBoard::displacedBy(const OPlayer& newcomer) const {
    engine::Vector<OPlayer> displaced = players;
    std::erase_if(displaced, [&](const OPlayer* player) {
        return player->userId != newcomer.userId && player->seat != newcomer.seat;
    });
    return displaced;
}

OPlayer* OBoard::seatPlayer(DantaInChim& message) {
    const int newOwnerId = message.readInt();
    OPlayer* player = readPlayer(message);
    if (!player) return nullptr;

    ownerId = newOwnerId;
    for (OPlayer* displaced : displacedBy(*player)) unseat(*displaced);
    players.push_back(player);
    onSeated(*player);
    updateOwnerMark();
    playEffect(player->isOwn() ? PathId::SitDownSound : PathId::OtherArrivesSound);
    return player;
}

// The caller keeps the player alive.
void OBoard::unseat(OPlayer& player) {
    std::erase(players, &player);
    onUnseated(player);
}

}  // namespace kovrane

// The board's snapshot, titles, look-ups and requests. Its messages are in OBoardSeats.cpp and
// OBoardRounds.cpp.
#include "model/OBoard.h"

#include <algorithm>

#include "core/ComposeText.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "engine/Node.h"
#include "model/OPlayerInfo.h"
#include "protocol/Ongvit.h"
#include "ui/OPopup.h"
#include "utils/Format.h"
#include "utils/GameTables.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

constexpr TextId kStakeInTitle{226};
constexpr TextId kStakeCaption{227};
constexpr TextId kTooPoorToSit{701};

constexpr int kRoomsPerZone = 10;

int ownUserId() {
    return OPlayerInfo::getInstance()->userId;
}

OPlayer* findPlayer(const engine::Vector<OPlayer>& players, int OPlayer::*field, int value) {
    const auto player = std::ranges::find(players, value, field);
    return player == players.end() ? nullptr : player->get();
}

}  // namespace

std::int64_t requiredMoney(GameType game, int moneyKind, int stake) {
    const GameListEntry* entry = Ongvit::getInstance()->findGame(game);
    if (!entry) return stake;
    return std::int64_t{stake} * (moneyKind == 0 ? entry->requiredFactor0 : entry->requiredFactor1);
}

bool OBoard::readInfo(DantaInChim& message) {
    std::optional<BoardInfo> info = readBoardInfo(message);
    if (!info) return false;
    static_cast<BoardInfo&>(*this) = std::move(*info);

    for (int count = message.readByte(); count > 0 && !message.ranShort(); --count) {
        OPlayer* player = readPlayer(message);
        if (!player) continue;
        for (const RefPtr<OPlayer>& displaced : displacedBy(*player)) std::erase(players, displaced);
        players.push_back(player);
    }
    return !message.ranShort();
}

void OBoard::show() {
    Stage::getInstance()->showBoard();
    refreshPlayersInBoard();
    onShown();
}

void OBoard::stop() {
    stopTimer();
    for (OPlayer* player : players) player->stop();
}

void OBoard::setLayer(engine::Node* layer) {
    layer_ = layer;
}

std::string OBoard::getTitle() const {
    return composeText(roomName, " - ", boardName, " - ", TextId::TablePrefix, number);
}

std::string OBoard::getFullTitle() const {
    return composeText(Utils::getGameName(type), " - ", getTitle(), TextId::Comma, TextId::Space,
                       Utils::replaceLetters(getText(kStakeInTitle)), formatMoney(stake));
}

std::string OBoard::getShortTitle() const {
    const int roomNumber = roomId % kRoomsPerZone;
    return composeText("P", roomNumber == 0 ? kRoomsPerZone : roomNumber, " - B", number);
}

std::string OBoard::getStakeText() const {
    return composeText(kStakeCaption, TextId::Space, Utils::formatMoney(stake));
}

std::string OBoard::formatMoney(int amount) const {
    return composeText(Utils::formatMoney(amount), TextId::Space,
                       moneyKind == 0 ? TextId::MoneyUnit : TextId::SecondMoneyUnit);
}

bool OBoard::isOwnTurn() const {
    return currentUserId == ownUserId();
}

bool OBoard::isOwnTable() const {
    return ownerId == ownUserId();
}

OPlayer* OBoard::getPlayerById(int userId) const {
    return findPlayer(players, &OPlayer::userId, userId);
}

OPlayer* OBoard::getPlayerBySeat(int seat) const {
    return findPlayer(players, &OPlayer::seat, seat);
}

OPlayer* OBoard::getOwnPlayer() const {
    return getPlayerById(ownUserId());
}

int OBoard::getMySeat() const {
    const OPlayer* own = getOwnPlayer();
    return own ? own->seat : 1;
}

OPlayerInList* OBoard::getPlayerInBoard(int userId) {
    const auto entry = std::ranges::find(playersInBoard, userId, &OPlayerInList::userId);
    return entry == playersInBoard.end() ? nullptr : &*entry;
}

void OBoard::requestSit(int seat) {
    if (getOwnPlayer()) return;
    if (OPlayerInfo::getInstance()->getMoney(moneyKind) < getRequiredMoney()) {
        OPopup::create(getText(kTooPoorToSit));
        return;
    }
    send(Command::SitDown, Byte{seat});
}

void OBoard::requestStandUp() {
    if (getOwnPlayer()) send(Command::StandUp);
}

void OBoard::requestLeave() {
    send(getOwnPlayer() ? Command::LeaveBoardAsPlayer : Command::LeaveBoardAsViewer);
}

void OBoard::requestCommand13() {
    send(Command::Request13);
}

void OBoard::requestCommand54() {
    send(getOwnPlayer() ? Command::Request55 : Command::GetPlayersToInvite);
}

void OBoard::requestCommand99() {
    if (!getOwnPlayer()) send(Command::Request99);
}

void OBoard::requestCommand100() {
    if (!getOwnPlayer()) send(Command::Request100);
}

bool OBoard::requireStake(const OPlayer& own) {
    if (own.money >= stake) return true;
    requestStandUp();
    OPopup::create(getText(TextId::TooPoorToPlayOn));
    return false;
}

}  // namespace kovrane

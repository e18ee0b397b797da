#include "model/BoardMessages.h"

namespace kovrane {
namespace {

template <class T>
std::optional<T> ifComplete(const DantaInChim& message, T value) {
    if (message.ranShort()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<BoardInfo> readBoardInfo(DantaInChim& message) {
    BoardInfo info;
    info.type = GameType{message.readByte()};
    message.readString();  // The zone's name.
    info.zoneId = message.readShort();
    info.roomName = message.readString();
    info.roomId = message.readShort();
    info.boardName = message.readString();
    info.boardId = message.readInt();
    message.readString();  // A further name.
    info.password = message.readString();
    info.turnSeconds = message.readShort();
    info.countdown = message.readShort();
    info.startFlag = message.readByte();
    info.moneyKind = message.readByte();
    info.stake = message.readInt();
    info.pot = message.readInt();
    info.seatCount = message.readByte();
    // Three fields that the client has no use for.
    message.readInt();
    message.readString();
    message.readShort();
    info.number = message.readByte();
    info.state = BoardState{message.readByte()};
    info.ownerId = message.readInt();
    info.currentUserId = message.readInt();
    info.gameData = message.readBlock();
    return ifComplete(message, std::move(info));
}

std::optional<SettingsChange> readSettingsChange(DantaInChim& message) {
    using Kind = SettingsChange::Kind;
    SettingsChange change{Kind{message.readByte()}, std::nullopt};
    if (change.kind >= Kind::Confirmed && change.kind <= Kind::Silent) {
        change.settings = BoardSettings{.seatCount = message.readByte(),
                                        .moneyKind = message.readByte(),
                                        .stake = message.readInt(),
                                        .turnSeconds = message.readShort(),
                                        .password = message.readString()};
    }
    return ifComplete(message, std::move(change));
}

std::optional<GameSnapshot> readGameSnapshot(DantaInChim& message) {
    const auto readSeat = [](DantaInChim& in) { return GameSnapshot::Seat{in.readInt(), in.readBlock()}; };
    GameSnapshot snapshot{.currentUserId = message.readInt(),
                          .gameData = message.readBlock(),
                          .seats = message.readList(message.readByte(), readSeat)};
    return ifComplete(message, std::move(snapshot));
}

std::optional<GameResult> readGameResult(DantaInChim& message) {
    const auto readSeat = [](DantaInChim& in) {
        return GameResult::Seat{.userId = in.readInt(),
                                .money = in.readInt(),
                                .moneyChange = in.readInt(),
                                .place = in.readByte(),
                                .cardData = in.readBlock()};
    };
    GameResult result{.endKind = message.readByte(),
                      .gameData = message.readBlock(),
                      .seats = message.readList(message.readByte(), readSeat)};
    return ifComplete(message, std::move(result));
}

std::optional<GameAction> readGameAction(DantaInChim& message) {
    GameAction action{.userId = message.readInt(),
                      .subCommand = message.readByte(),
                      .body = DantaInChim(message.readBlock())};
    return ifComplete(message, std::move(action));
}

}  // namespace kovrane

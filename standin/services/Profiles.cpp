#include "standin/services/Profiles.h"

#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"

namespace standin {

namespace {

constexpr CommandId kGetPlayerDetail = 177;
constexpr CommandId kChangeAvatar = 179;
constexpr CommandId kUpdateProfile = 180;
constexpr CommandId kChangePassword = 181;
constexpr CommandId kPlayerDetail = 4273;
constexpr CommandId kChangeAvatarResult = 4275;
constexpr CommandId kProfileInfo = 4276;

// A regular has played a good deal, and won somewhat less than half of it.
Player withPastGames(Player player) {
    const int played = player.experience / 9;
    player.gameStats[1] = {played, played * 4 / 9, player.experience};
    return player;
}

}  // namespace

Bytes detailRecord(const Player& player) {
    Writer out;
    out.int32(player.isOnline).byte(Player::kOwnNetwork).string("").int32(player.id);
    out.string(player.userName).string(player.surname).string(player.givenName).string(player.fullName);
    out.number(player.avatarId).byte(player.gender).string(player.birthDate).byte(0).byte(0);
    out.string("").string(player.phone).int32(Player::kNoGuild).string("").byte(0).int32(0).string("");
    out.int32(player.money).int32(player.secondMoney).int32(player.paymentScore);
    out.byte(player.chatBlock).int32(player.experience);
    for (const auto& [played, won, experience] : player.gameStats) {
        out.int32(played).int32(won).int32(experience);
    }
    return out;
}

Profiles::Profiles(Server& server) : server_(server) {
    server.on(kGetPlayerDetail, [this](Reader& payload) { sendDetails(payload.int32()); });
    server.on(kChangeAvatar, [this](Reader& payload) { changeAvatar(payload); });
    server.on(kUpdateProfile, [this](Reader& payload) { updateProfile(payload); });
    server.on(kChangePassword, [this](Reader& payload) { changePassword(payload); });
}

Player& Profiles::user() const {
    return server_.get<Accounts>().user();
}

void Profiles::sendDetails(int userId) {
    if (userId == user().id) return server_.push(kPlayerDetail, detailRecord(user()));
    // A player at the table has won or lost since sitting down.
    Table* table = server_.get<Lobby>().table();
    const Seat* seat = table ? table->findSeat(userId) : nullptr;
    const std::optional<Player> player = seat ? *seat->player : findRegular(userId);
    if (player) server_.push(kPlayerDetail, detailRecord(withPastGames(*player)));
}

void Profiles::changeAvatar(Reader& payload) {
    user().avatarId = payload.number();
    server_.push(kChangeAvatarResult, Writer().number(user().avatarId));
}

// The answer repeats the fields of the request.
void Profiles::updateProfile(Reader& payload) {
    const Bytes fields = Reader(payload).rest();
    Player& player = user();
    player.givenName = payload.string();
    player.surname = payload.string();
    player.gender = payload.byte();
    player.birthDate = payload.string();
    payload.raw(2);
    player.phone = payload.string();
    player.fullName = player.surname.empty() ? player.givenName : player.surname + " " + player.givenName;
    server_.push(kProfileInfo, Writer().byte(1).raw(fields));
}

// Any password opens an account, so the only change that is refused is one that changes nothing.
void Profiles::changePassword(Reader& payload) {
    const std::string current = payload.string();
    server_.push(kChangePassword, Writer().byte(payload.string() != current));
}

}  // namespace standin

#include "standin/services/Friends.h"

#include <algorithm>
#include <cctype>

#include "standin/services/Accounts.h"
#include "standin/services/Paging.h"

namespace standin {

namespace {

constexpr CommandId kNudge = 12;
constexpr CommandId kSendRequest = 144;
constexpr CommandId kAnswerRequest = 145;
constexpr CommandId kRemoveFriend = 146;
constexpr CommandId kGetFriends = 147;
constexpr CommandId kSearch = 149;
constexpr CommandId kGetRanking = 187;
constexpr CommandId kNudged = 4108;
constexpr CommandId kRequestReceived = 4240;
constexpr CommandId kRequestResult = 4241;
constexpr CommandId kFriendList = 4243;
constexpr CommandId kSearchResult = 4244;
constexpr CommandId kRanking = 4283;

constexpr int kAccepted = 1;
constexpr int kFriendsAlready = 2;
constexpr int kSent = 3;
constexpr int kByMoney = 1;

constexpr int kFirstFriends = 13;
constexpr double kAcceptSeconds = 5;
constexpr double kNextRequestSeconds = 10;

std::string lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Bytes friendRecord(const Player& player) {
    Writer out;
    out.int32(player.isOnline).int32(player.id).string(player.fullName).int32(0).string("");
    out.byte(player.gender).number(player.avatarId).int32(0);
    return out.int32(player.money).int32(player.paymentScore).int32(0);
}

Bytes rankingRecord(const Player& player) {
    Writer out;
    out.int32(player.isOnline).int32(player.id).string(player.fullName);
    out.byte(player.gender).number(player.avatarId).int32(0).int32(0);
    return out.int32(player.money).int32(player.paymentScore).int32(0);
}

}  // namespace

Friends::Friends(Server& server) : server_(server) {
    for (int i = 0; i < kFirstFriends; ++i) friendIds_.insert(regular(i).id);

    server.on(kGetFriends, [this](Reader& payload) { onFriendList(payload); });
    server.on(kSearch, [this](Reader& payload) { onSearch(payload); });
    server.on(kGetRanking, [this](Reader& payload) { onRanking(payload); });
    server.on(kSendRequest, [this](Reader& payload) { onFriendRequest(payload); });
    server.on(kAnswerRequest, [this](Reader& payload) { onAnswer(payload); });
    server.on(kRemoveFriend, [this](Reader& payload) { friendIds_.erase(payload.int32()); });
    server.on(kNudge, [this](Reader& payload) {
        payload.int32();
        server_.push(kNudged, Writer().string(payload.string()));
    });
}

void Friends::askForFriendship(const Player& player) {
    Writer out;
    out.int32(player.isOnline).int32(player.id).string(player.fullName);
    server_.push(kRequestReceived, out.byte(player.gender).number(player.avatarId));
}

// Every third of the made-up players is away.
std::vector<Player> Friends::everybody() const {
    std::vector<Player> players;
    for (int i = 0; i < kRegulars; ++i) {
        players.push_back(regular(i));
        players.back().isOnline = i % 3 != 2;
    }
    players.push_back(server_.get<Accounts>().user());
    return players;
}

// A made-up player is friends with every other account.
void Friends::onFriendList(Reader& payload) {
    const int ownerId = payload.int32();
    const std::string ownerName = payload.string();
    const bool isUser = ownerId == server_.get<Accounts>().user().id;
    std::vector<Player> players = everybody();
    std::erase_if(players, [&](const Player& player) {
        return isUser ? !friendIds_.contains(player.id) : player.id == ownerId;
    });
    const Bytes page = pageOf(players, payload.int32(), friendRecord);
    server_.push(kFriendList, Writer().int32(ownerId).string(ownerName).raw(page));
}

void Friends::onSearch(Reader& payload) {
    const std::string text = payload.string();
    payload.string();
    std::vector<Player> players = everybody();
    std::erase_if(players, [&](const Player& player) {
        return lowered(player.fullName + ' ' + player.userName).find(lowered(text)) == std::string::npos;
    });
    server_.push(kSearchResult, Writer().string(text).raw(pageOf(players, payload.int32(), friendRecord)));
}

void Friends::onRanking(Reader& payload) {
    const int kind = payload.byte();
    const int gameType = payload.byte();
    std::vector<Player> players = everybody();
    std::ranges::stable_sort(players, std::greater{},
                             kind == kByMoney ? &Player::money : &Player::experience);
    const Bytes page = pageOf(players, payload.int32(), rankingRecord);
    server_.push(kRanking, Writer().byte(kind).byte(gameType).raw(page));
}

// Everybody accepts after a while, and word gets round: a stranger then asks the user in turn.
void Friends::onFriendRequest(Reader& payload) {
    payload.int32();
    const int id = payload.int32();
    const std::string name = payload.string();
    const bool isFriend = friendIds_.contains(id);
    server_.push(kRequestResult, Writer().byte(isFriend ? kFriendsAlready : kSent).string(name));
    if (isFriend) return;

    const auto accept = [this, id, name] {
        if (friendIds_.insert(id).second) server_.push(kRequestResult, Writer().byte(kAccepted).string(name));
    };
    const auto askInTurn = [this] {
        for (int i = 0; i < kRegulars; ++i) {
            if (!friendIds_.contains(regular(i).id)) return askForFriendship(regular(i));
        }
    };
    server_.timeline().after(kAcceptSeconds, accept, this);
    server_.timeline().after(kNextRequestSeconds, askInTurn, this);
}

void Friends::onAnswer(Reader& payload) {
    if (payload.byte() != kAccepted) return;
    friendIds_.insert(payload.int32());
    server_.push(kRequestResult, Writer().byte(kAccepted).string(payload.string()));
}

}  // namespace standin

#include "standin/services/Invitations.h"

#include <array>

#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"

namespace standin {
namespace {

constexpr CommandId kInviteToPlay = 80;
constexpr CommandId kAnswerInvitation = 81;
constexpr CommandId kAskWhomToInvite = 82;
constexpr CommandId kInvitation = 4148;
constexpr CommandId kInvitationOutcome = 4149;
constexpr CommandId kPlayersToInvite = 4150;

constexpr int kAccept = 1;
constexpr int kCandidates = 10;
constexpr std::array kPopularGames{5, 7, 10, 11, 13, 16};

enum class Outcome { NotAccepting = 2, Playing = 10, Declined = 11, TableFull = 13, TableClosed = 14 };

void report(Server& server, Outcome outcome, std::string_view name = "") {
    server.push(kInvitationOutcome, Writer().byte(static_cast<int>(outcome)).string(name));
}

bool declines(int regularIndex) {
    return regularIndex % 4 == 3;
}

}  // namespace

Invitations::Invitations(Server& server) : server_(server), lobby_(server.get<Lobby>()) {
    server.on(kAskWhomToInvite, [this](Reader&) { sendCandidates(); });
    server.on(kInviteToPlay, [this](Reader& in) { onInvite(in); });
    server.on(kAnswerInvitation, [this](Reader& in) { onAnswer(in); });
}

int Invitations::invite(const Player& inviter, const Table& table) {
    const TableSettings& offer = pending_[++lastId_] = table.settings;
    Writer out;
    out.int32(lastId_).int32(inviter.id).string(inviter.fullName);
    out.byte(offer.gameType).byte(offer.seats).byte(static_cast<int>(offer.moneyKind));
    server_.push(kInvitation, out.int32(offer.stake).int16(offer.turnSeconds).string(offer.password));
    return lastId_;
}

void Invitations::onLoggedIn() {
    server_.timeline().cancel(this);
    if (schedule_) inviteAfter(schedule_->firstSeconds);
}

void Invitations::onLoggedOut() {
    server_.timeline().cancel(this);
}

void Invitations::inviteAfter(double seconds) {
    const auto inviteAndWait = [this] {
        if (!lobby_.table()) inviteAtRandom();
        inviteAfter(schedule_->laterSeconds);
    };
    server_.timeline().after(seconds, inviteAndWait, this);
}

void Invitations::inviteAtRandom() {
    const int gameType = kPopularGames[server_.random()() % kPopularGames.size()];
    if ((server_.get<Accounts>().user().settings >> (gameType - 1) & 1) == 0) return;
    Table& table = *lobby_.tables(gameType, lobby_.rooms().front().id).front();
    if (table.freeSeat() && !table.seats().empty()) invite(*table.seats().begin()->second.player, table);
}

void Invitations::sendCandidates() {
    Table* table = lobby_.table();
    if (!table) return;
    Writer out;
    out.byte(1).byte(kCandidates);
    for (int index = 0, listed = 0; listed < kCandidates; ++index) {
        const Player player = regular(index);
        if (table->findSeat(player.id)) continue;
        out.int32(player.isOnline).int32(player.id).string(player.fullName);
        out.int32(0).int32(player.balance(table->settings.moneyKind));
        ++listed;
    }
    server_.push(kPlayersToInvite, out);
}

void Invitations::onInvite(Reader& payload) {
    payload.int32();
    const std::string name = payload.string();
    const int gameType = payload.byte();
    payload.raw(2);  // The seats and the money kind.
    const int stake = payload.int32();
    for (int index = 0; index < kRegulars; ++index) {
        if (regular(index).fullName != name) continue;
        return server_.timeline().after(
            kAnswerSeconds, [=, this] { answerFor(index, gameType, stake); }, this);
    }
    report(server_, Outcome::NotAccepting, name);
}

// The guest comes to the user's table. Away from one, the two meet at an empty table.
void Invitations::answerFor(int regularIndex, int gameType, int stake) {
    const Player guest = regular(regularIndex);
    Table* table = lobby_.table() ? lobby_.table() : emptyTable(gameType);
    if (!table || !table->freeSeat()) return report(server_, Outcome::TableFull);
    if (table->findSeat(guest.id)) return report(server_, Outcome::Playing, guest.fullName);

    const bool isAway = !lobby_.table();
    if (!isAway) stake = table->settings.stake;
    const bool canAfford = guest.balance(table->settings.moneyKind) / table->settings.requiredFactor >= stake;
    if (declines(regularIndex) || !canAfford) return report(server_, Outcome::Declined, guest.fullName);

    table->settings.stake = stake;
    table->seatGuest(guest);
    if (isAway) sitDownAt(*table);
}

void Invitations::onAnswer(Reader& payload) {
    const bool accepts = payload.byte() == kAccept;
    const auto invitation = pending_.extract(payload.int32());
    if (!accepts) return;
    if (invitation.empty()) return report(server_, Outcome::TableClosed);

    const TableSettings& offer = invitation.mapped();
    for (const auto& table : lobby_.tables(offer.gameType, offer.roomId)) {
        if (table->settings.id != offer.id) continue;
        return table->freeSeat() ? sitDownAt(*table) : report(server_, Outcome::TableFull);
    }
    report(server_, Outcome::TableClosed);
}

void Invitations::sitDownAt(Table& table) {
    lobby_.enterTable(table);
    table.onSit(table.freeSeat());
}

Table* Invitations::emptyTable(int gameType) {
    for (const auto& table : lobby_.tables(gameType, lobby_.rooms().front().id)) {
        if (table->seats().empty() && table->settings.moneyKind == MoneyKind::First) return table.get();
    }
    return nullptr;
}

}  // namespace standin

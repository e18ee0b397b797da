// The messages that other players cause: invitations, friend requests, private chats and notifications.

#include <algorithm>
#include <array>

#include "core/OState.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/SocialHost.h"
#include "model/hosts/TablePopupHost.h"
#include "model/records/RecordReader.h"
#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

enum class InvitationOutcome {
    NotAccepting = 2,
    Playing = 10,
    Declined = 11,
    MoneyRequired = 12,
    TableFull = 13,
    TableClosed = 14,
};

// The texts on either side of a name.
struct Sentence {
    TextId before = TextId::Empty;
    TextId after = TextId::Empty;
};

// By status: declined, accepted, friends already, sent, sent before, their list is full, the user's is.
constexpr std::array<Sentence, 7> kFriendResults{{
    {.after = TextId{319}},
    {.after = TextId{320}},
    {.after = TextId{321}},
    {.before = TextId{322}},
    {.before = TextId{323}},
    {.after = TextId{324}},
    {.before = TextId{325}},
}};

bool isOffered(GameType game) {
    constexpr std::array kMiniGameModeGames{GameType::Tlmn,     GameType::XiBirdto,  GameType::Binh,
                                            GameType::TaBirdla, GameType::GuestGame, GameType::DicePopup};
    return !OState::getInstance()->isMiniGameMode() || std::ranges::count(kMiniGameModeGames, game) > 0;
}

bool lacksRequiredMoney(DantaInChim& message) {
    // The table's game, zone, room and id come first.
    message.readByte();
    message.readShort();
    message.readShort();
    skipInts(message, 1);
    const int required = message.readInt();
    return !message.ranShort() && required > OPlayerInfo::getInstance()->money;
}

}  // namespace

void Ongvit::onInvitation(DantaInChim& message) {
    if (OPlayerInfo::getInstance()->invitationOpen) return;
    auto invitation = readRecord<OPlayerInvite>(message);
    if (message.ranShort() || !isOffered(invitation.gameType) || !invitationQueue.empty()) return;
    invitationQueue.push_back(std::move(invitation));
    TablePopupHost::get().showNextInvitation();
}

void Ongvit::onInvitationDetail(DantaInChim& message) {
    constexpr TextId kDeclined{337}, kTableFull{338}, kTableClosed{339}, kIsPlaying{340};
    constexpr TextId kIsNotAccepting{341}, kLacksMoney{342};
    const InvitationOutcome outcome{message.readByte()};
    const std::string name = message.readString();
    switch (outcome) {
        case InvitationOutcome::NotAccepting: return showMessageBox(name, kIsNotAccepting);
        case InvitationOutcome::Playing: return showMessageBox(name, kIsPlaying);
        case InvitationOutcome::Declined: return showMessageBox(name, kDeclined);
        case InvitationOutcome::TableFull: return showMessageBox(kTableFull);
        case InvitationOutcome::TableClosed: return showMessageBox(kTableClosed);
        case InvitationOutcome::MoneyRequired:
            if (lacksRequiredMoney(message)) showMessageBox(kLacksMoney);
            return;
    }
}

void Ongvit::onFriendRequestReceived(DantaInChim& message) {
    SocialHost::get().showFriendRequest(readRecord<FriendRequest>(message));
}

void Ongvit::onFriendActionResult(DantaInChim& message) {
    const std::uint8_t status = message.readUnsignedByte();
    if (status >= kFriendResults.size()) return;
    showMessageBox(kFriendResults[status].before, message.readString(), kFriendResults[status].after);
}

void Ongvit::onPrivateChatRecord(DantaInChim& message) {
    enum class Status { NoSuchPlayer = 0, Found = 1 };
    constexpr TextId kIsOffline{312};
    const Status status{message.readByte()};
    if (status == Status::NoSuchPlayer) return showMessageBox(message.readString(), TextId::DoesNotExist);
    if (status != Status::Found) return;
    const int onlineState = message.readInt();
    OPrivateChat conversation{.partnerId = message.readInt(),
                              .partnerName = message.readString(),
                              .avatarId = message.readDouble()};
    if (conversation.partnerId == OPlayerInfo::getInstance()->userId)
        return showMessageBox(TextId::CannotChatWithSelf);
    if (onlineState <= 0) return showMessageBox(conversation.partnerName, kIsOffline);
    showPrivateChat(std::move(conversation));
}

void Ongvit::onNotificationUpdate(DantaInChim& message) {
    auto notification = readRecord<ONotification>(message);
    if (!message.ranShort()) OPlayerInfo::getInstance()->addNotification(std::move(notification));
}

}  // namespace kovrane

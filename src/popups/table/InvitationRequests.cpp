#include "popups/table/InvitationRequests.h"

#include "core/ComposeText.h"
#include "core/Send.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

enum class Answer { Accept = 1, Decline = 2 };

constexpr TextId kStake{113};

}  // namespace

void sendInvitation(int onlineState, const std::string& name, GameType game, const BoardSettings& table) {
    send(Command::InviteToPlay, Int32{onlineState}, name, Byte{game}, Byte{table.seatCount},
         Byte{table.moneyKind}, Int32{table.stake}, Int16{table.turnSeconds}, table.password);
}

void acceptInvitation(const OPlayerInvite& invitation) {
    send(Command::AnswerInvitation, Byte{Answer::Accept}, Int32{invitation.invitationId},
         invitation.inviterName, Byte{invitation.gameType}, Byte{invitation.seats},
         Byte{invitation.moneyKind}, Int32{invitation.stake}, Int16{invitation.turnSeconds},
         invitation.password);
}

void declineInvitation(const OPlayerInvite& invitation) {
    send(Command::AnswerInvitation, Byte{Answer::Decline}, Int32{invitation.invitationId});
}

std::string describeStake(int stake, int moneyKind) {
    return composeText(kStake, Utils::formatMoney(stake), TextId::Space,
                       moneyKind == 0 ? TextId::MoneyUnit : TextId::SecondMoneyUnit);
}

}  // namespace kovrane

#pragma once

#include <string>

#include "model/BoardMessages.h"
#include "model/records/Invitations.h"

namespace kovrane {

// Invites a player, whom the server knows by online state and name, to a table with these settings.
void sendInvitation(int onlineState, const std::string& name, GameType game, const BoardSettings& table);

void acceptInvitation(const OPlayerInvite& invitation);
void declineInvitation(const OPlayerInvite& invitation);

// The stake with its caption and the unit of its balance.
std::string describeStake(int stake, int moneyKind);

}  // namespace kovrane

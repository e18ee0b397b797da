#pragma once

#include <vector>

#include "model/records/Players.h"

namespace kovrane {

enum class FriendAction { Profile, Add, Remove, Chat, Invite, Mail };

// The buttons that a player's row offers to the user, from right to left.
std::vector<FriendAction> friendActions(const OFrioend& player, int ownUserId, bool isOwnFriend);

}  // namespace kovrane

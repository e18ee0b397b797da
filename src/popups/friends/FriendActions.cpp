#include "popups/friends/FriendActions.h"

namespace kovrane {

std::vector<FriendAction> friendActions(const OFrioend& player, int ownUserId, bool isOwnFriend) {
    using enum FriendAction;
    if (!isOwnFriend && player.userId == ownUserId) return {Profile};
    std::vector actions = isOwnFriend ? std::vector{Remove, Profile} : std::vector{Profile, Add};
    if (player.onlineState != 0) actions.insert(actions.end(), {Chat, Invite, Mail});
    return actions;
}

}  // namespace kovrane

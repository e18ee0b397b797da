#include "protocol/OHistory.h"

#include "model/hosts/ProfileHost.h"
#include "protocol/Ongvit.h"

namespace kovrane {

void OHistory::execute() const {
    Ongvit& lobby = *Ongvit::getInstance();
    switch (type) {
        case Type::PlayerDetail:
            if (!ProfileHost::get().refreshCurrentDetail()) lobby.getPlayerDetail(userId);
            break;
        case Type::Friends: lobby.getFriendList(userId, userName, page); break;
        case Type::Notifications: lobby.getNotifications(page); break;
        case Type::Ranking: lobby.getRanking(rankingKind, gameType, page); break;
    }
}

}  // namespace kovrane

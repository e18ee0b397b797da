#include "popups/profile/ProfilePopups.h"

#include <vector>

#include "model/OPlayerInfo.h"
#include "model/hosts/ProfileHost.h"
#include "popups/profile/ChangeFullName.h"
#include "popups/profile/PlayerDetail.h"
#include "ui/CurrentPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

template <class Popup>
std::vector<RefPtr<Popup>> shownPopups() {
    std::vector<RefPtr<Popup>> popups;
    for (engine::Node* child : rootLayer()->getChildren()) {
        if (auto* popup = dynamic_cast<Popup*>(child)) popups.emplace_back(popup);
    }
    return popups;
}

// The user's page may also have been opened from a list, and is then not the current popup.
void tellOwnPages(void (Detail::*news)()) {
    for (const RefPtr<PlayerDetail>& popup : shownPopups<PlayerDetail>()) {
        if (Detail* page = popup->getPage(); page && page->isOwn()) (page->*news)();
    }
}

PlayerDetail* createPlayerDetail(const PlayerProfile& player) {
    auto* popup = make<PlayerDetail>();
    popup->setPlayer(player.userId);
    popup->showDetail(player);
    return popup;
}

class ProfilePopups : public ProfileHost {
public:
    void openOwnProfile(Entrance entrance) override {
        PlayerDetail* popup = createPlayerDetail(*OPlayerInfo::getInstance());
        if (entrance == Entrance::Sliding) return popup->slide(true);
        popup->show(true);
    }

    void openFullNamePrompt() override { make<ChangeFullName>()->show(true); }

    void showPlayerDetail(const PlayerProfile& player) override { createPlayerDetail(player)->showOnScene(); }

    bool refreshCurrentDetail() override {
        auto* popup = CurrentPopup::get<PlayerDetail>();
        if (popup) popup->refreshContent();
        return popup != nullptr;
    }

    void onPasswordResult() override { tellOwnPages(&Detail::closePasswordForm); }

    void onProfileResult() override {
        tellOwnPages(&Detail::updateInfo);
        tellOwnPages(&Detail::closeInfoForm);
        for (const RefPtr<ChangeFullName>& prompt : shownPopups<ChangeFullName>()) prompt->close();
    }

    void onAvatarChanged() override { tellOwnPages(&Detail::refreshAvatar); }
    void onMoneyTransferred() override { tellOwnPages(&Detail::updateInfo); }
};

}  // namespace

void installProfileHost() {
    ProfileHost::install<ProfilePopups>();
}

}  // namespace kovrane

#pragma once

#include <string>

#include "engine/Label.h"
#include "model/records/PlayerProfile.h"
#include "popups/common/Avatar.h"

namespace kovrane {

// The profile page: a player's picture, names, money and totals, and what the user can do with them.
class Detail : public engine::Node {
public:
    explicit Detail(PlayerProfile record);

    bool isOwn() const;

    // These two bring the user's own page up to date with OPlayerInfo.
    void updateInfo();
    void refreshAvatar();

    // Each form covers the page, and replaces an earlier one of its kind.
    void openAvatarChooser();
    void openPasswordForm();
    void openInfoForm();
    void openSafe();
    void closePasswordForm();
    void closeInfoForm();

private:
    void buildAvatar();
    void buildRows();
    void buildMoneyRow(float y);
    void buildSafeRow(float y);
    void buildStatistics();
    void buildButtons();
    engine::Label* addText(const std::string& text, Vec2 position, Vec2 anchor = anchor::kLeft);
    engine::Label* addAmount(Vec2 position, Vec2 anchor);
    void showRecord();
    void openChild(WeakPtr<engine::Node>& slot, engine::Node* child);

    void openPrivateChat();
    void sendFriendRequest();

    PlayerProfile record_;
    RefPtr<Avatar> avatar_;
    RefPtr<engine::Label> name_;
    RefPtr<engine::Label> money_;
    // Both are null without the safe's row.
    RefPtr<engine::Label> safeMoney_;
    RefPtr<engine::Node> safeButton_;

    WeakPtr<engine::Node> avatarChooser_;
    WeakPtr<engine::Node> passwordForm_;
    WeakPtr<engine::Node> infoForm_;
    WeakPtr<engine::Node> safe_;
};

}  // namespace kovrane

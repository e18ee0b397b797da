#pragma once

#include "engine/Label.h"
#include "popups/common/Avatar.h"

namespace kovrane {

// The user's panel in the corner of the hall and of the room screen. A click opens the user's profile.
class PlayerInfo : public engine::Node {
public:
    PlayerInfo();

    // Also shows the two levels, which change when money does.
    void updateMoney();
    void updateName();
    // Drops the picture for that of the user's current avatar id.
    void removeAvatar();

private:
    void buildBadges();
    void openProfile();
    void openPayment();

    RefPtr<Avatar> avatar_;
    RefPtr<engine::Label> name_;
    RefPtr<engine::Label> money_;
    RefPtr<engine::Label> level_;
    RefPtr<engine::Sprite> paymentLevel_;
};

}  // namespace kovrane

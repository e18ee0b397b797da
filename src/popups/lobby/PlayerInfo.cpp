#include "popups/lobby/PlayerInfo.h"

#include "core/ComposeText.h"
#include "core/OState.h"
#include "core/RPath0.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/ProfileHost.h"
#include "popups/common/FittedText.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Format.h"
#include "utils/GameTables.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Size kSize{152, 60};
constexpr PathId kPanelButton{147};
constexpr PathId kPaymentButton{146};
constexpr Vec2 kPaymentPosition{120, -5};

constexpr float kAvatarDiameter = 50;
constexpr Vec2 kAvatarCenter{30, 30};

constexpr int kFontSize = 20;
constexpr std::size_t kMaxNameBytes = 10;
constexpr Vec2 kNamePosition{66, 43};
constexpr Vec2 kMoneyPosition{66, 18};
constexpr Color3B kMoneyColor{242, 171, 46};

constexpr PathId kLevelPlate{31};
constexpr Vec2 kLevelPlatePosition{30, -3};
constexpr Vec2 kLevelPosition{30, 5};
constexpr Color3B kLevelColor{254, 240, 188};
constexpr int kLevelFontSize = 14;
constexpr Vec2 kPaymentLevelPosition{30, -20};

const OPlayerInfo& user() {
    return *OPlayerInfo::getInstance();
}

}  // namespace

PlayerInfo::PlayerInfo() {
    setAnchorPoint(anchor::kCenter);
    setContentSize(kSize);
    applyScreenScale(*this);

    Utils::createSprite(this, PathId::UserPlate, {}, anchor::kBottomLeft);
    Utils::createButton(this, kPanelButton, {}, {this, &PlayerInfo::openProfile});
    avatar_ = add<Avatar>(user().avatarId, kAvatarDiameter, kAvatarCenter);
    name_ =
        Utils::createLabel(this, {}, RFonts::kBold, color::kWhite, kFontSize, kNamePosition, anchor::kLeft);
    money_ =
        Utils::createLabel(this, {}, RFonts::kRegular, kMoneyColor, kFontSize, kMoneyPosition, anchor::kLeft);
    buildBadges();
    if (OState::getInstance()->paymentEnabled) {
        Utils::createButton(this, kPaymentButton, kPaymentPosition, {this, &PlayerInfo::openPayment});
    }
    updateName();
    updateMoney();
}

void PlayerInfo::buildBadges() {
    Utils::createSprite(this, kLevelPlate, kLevelPlatePosition, anchor::kBottom);
    level_ = Utils::createLabel(this, {}, RFonts::kRegular, kLevelColor, kLevelFontSize, kLevelPosition,
                                anchor::kCenter);
    paymentLevel_ = add<engine::Sprite>();
    paymentLevel_->setPosition(kPaymentLevelPosition);
    paymentLevel_->setAnchorPoint(anchor::kBottom);
}

void PlayerInfo::updateMoney() {
    setFittedText(*money_, Utils::formatMoneyShort(user().money), kPaymentPosition.x - kMoneyPosition.x);
    level_->setString(composeText("Lv ", Utils::getExperienceLevel(user().experience)));
    const int paymentLevel = Utils::getLevelFromList(user().paymentScore);
    paymentLevel_->setTexture(
        resolveResourcePath(composeText(getPath(PathId::LevelMarkPrefix), paymentLevel, ".png")));
}

void PlayerInfo::updateName() {
    name_->setString(Utils::shortenName(user().fullName, kMaxNameBytes));
}

void PlayerInfo::removeAvatar() {
    avatar_->changeAvatarId(user().avatarId);
}

void PlayerInfo::openProfile() {
    ProfileHost::get().openOwnProfile(ProfileHost::Entrance::AtOnce);
}

void PlayerInfo::openPayment() {
    Ongvit::getInstance()->openPayment();
}

}  // namespace kovrane

#include "scenes/LoginPanel.h"

#include "core/ExternalLinks.h"
#include "core/OSocket.h"
#include "core/RText.h"
#include "model/SavedLogin.h"
#include "ui/Builders.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

constexpr PathId kPartnerButton{134};

constexpr Size kPanelSize{338, 480};
constexpr float kBoxX = 64;
constexpr Size kBoxSize{226, 40};
constexpr Rect kBoxInsets{20, 20, 240, 3};
constexpr Color3B kBoxTextColor{144, 144, 144};
constexpr int kMaxUserNameLength = 20;
constexpr int kMaxPasswordLength = 50;

constexpr Vec2 kOtherViewPosition{36, 88};
constexpr Vec2 kSubmitPosition{171, 88};
constexpr Vec2 kPartnerPosition{100, 35};

}  // namespace

LoginPanel::LoginPanel(PathId background) {
    setContentSize(kPanelSize);
    setPosition({kDesignSize.width - kPanelSize.width, 0});
    Utils::createSprite(this, background, {}, anchor::kBottomLeft);
}

engine::EditBox* LoginPanel::addUserNameBox(float y) {
    return addBox(TextId::UserName, y, kMaxUserNameLength, false);
}

engine::EditBox* LoginPanel::addPasswordBox(TextId placeholder, float y) {
    return addBox(placeholder, y, kMaxPasswordLength, true);
}

engine::EditBox* LoginPanel::addBox(TextId placeholder, float y, int maxLength, bool isPassword) {
    return Utils::createEditBox(this, {.background = PathId::LoginField,
                                       .insets = kBoxInsets,
                                       .fontSize = RFonts::kSize,
                                       .placeholder = getText(placeholder),
                                       .maxLength = maxLength,
                                       .color = kBoxTextColor,
                                       .placeholderColor = kBoxTextColor,
                                       .password = isPassword,
                                       .size = kBoxSize,
                                       .position = {kBoxX, y}});
}

engine::Node* LoginPanel::addButtonRow(const Button& otherView, const Button& submit) {
    auto* row = add<engine::Node>();
    Utils::createButton(row, otherView.picture, kOtherViewPosition, otherView.onClick);
    keys_.setMainButton(Utils::createButton(row, submit.picture, kSubmitPosition, submit.onClick));
    Utils::createButton(row, kPartnerButton, kPartnerPosition, {this, &LoginPanel::onPartnerLogin});
    return row;
}

bool LoginPanel::checkConnection() {
    OSocket* socket = OSocket::getInstance();
    if (socket->isConnected()) return true;
    socket->requestReconnect();
    return false;
}

bool LoginPanel::checkEnabled(bool featureSwitch) {
    if (!featureSwitch) OPopup::create(getText(TextId::FeatureUnavailable));
    return featureSwitch;
}

void LoginPanel::onPartnerLogin() {
    if (!OSocket::getInstance()->isConnected()) return nativeHookOnLogin("");
    if (SavedLogin::logInWithPartner()) Loading::showOnScene();
}

}  // namespace kovrane

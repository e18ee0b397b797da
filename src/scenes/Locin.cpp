#include "scenes/Locin.h"

#include "core/OState.h"
#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "model/SavedLogin.h"
#include "scenes/LocinScrin.h"
#include "ui/Builders.h"
#include "ui/Loading.h"

namespace kovrane {
namespace {

constexpr PathId kPanel{23};
constexpr TextId kRememberMe{27};

constexpr float kUserNameY = 243;
constexpr float kPasswordY = 183;
constexpr Vec2 kRememberBoxPosition{25, 133};
constexpr Vec2 kRememberLabelPosition{63, 157};
constexpr Color3B kRememberColor{247, 247, 247};

}  // namespace

Locin::Locin() : LoginPanel(kPanel) {
    userNameBox_ = addUserNameBox(kUserNameY);
    passwordBox_ = addPasswordBox(TextId::Password, kPasswordY);
    rememberBox_ =
        Utils::createCheckBox(this, {PathId::CheckOff, PathId::CheckOff, PathId::CheckOn, PathId::CheckOn},
                              kRememberBoxPosition, {}, true);
    Utils::createLabel(this, getText(kRememberMe), RFonts::kRegular, kRememberColor, RFonts::kSize,
                       kRememberLabelPosition, anchor::kLeft);
    addButtonRow({kRegisterButton, {this, &Locin::onRegister}}, {kLoginButton, {this, &Locin::onLogin}});

    loadSavedLogin();
    rememberBox_->setSelected(true);
}

void Locin::loadSavedLogin() {
    const Credentials saved = SavedLogin::load();
    userNameBox_->setText(saved.userName);
    passwordBox_->setText(saved.password);
    rememberBox_->setSelected(SavedLogin::isRemembered());
}

void Locin::loadSavedPassword() {
    const Credentials saved = SavedLogin::load();
    if (userNameBox_->getText() == saved.userName && passwordBox_->getText().empty()) {
        passwordBox_->setText(saved.password);
    }
}

void Locin::onEnter() {
    LoginPanel::onEnter();
    loadSavedPassword();
}

// By the time the form is back the password may have been changed, or somebody else may sit in front of it.
void Locin::onExit() {
    LoginPanel::onExit();
    passwordBox_->setText({});
}

void Locin::onLogin() {
    const Credentials typed{userNameBox_->getText(), passwordBox_->getText()};
    if (checkConnection()) {
        // One that still waits for the keyring would log in a second time.
        LocinScrin::getInstance()->cancelAutoLogin();
        OPlayerInfo::getInstance()->requestLogin(typed.userName, typed.password);
    }
    Loading::showOnScene();
    SavedLogin::store(typed, rememberBox_->isSelected());
}

void Locin::onRegister() {
    if (checkConnection() && !checkEnabled(OState::getInstance()->registerEnabled)) return;
    LocinScrin::getInstance()->showRegister();
}

}  // namespace kovrane

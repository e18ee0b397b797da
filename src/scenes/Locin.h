#pragma once

#include "scenes/LoginPanel.h"

namespace kovrane {

class OCheckBox;

// The login form. It starts with the remembered account.
class Locin : public LoginPanel {
public:
    Locin();

    void loadSavedLogin();
    // Adds the remembered password, unless the form names another account or holds a password already.
    void loadSavedPassword();

    void onEnter() override;
    void onExit() override;

private:
    void onLogin();
    void onRegister();

    RefPtr<engine::EditBox> userNameBox_;
    RefPtr<engine::EditBox> passwordBox_;
    RefPtr<OCheckBox> rememberBox_;
};

}  // namespace kovrane

#pragma once

#include "core/PathId.h"
#include "core/TextId.h"
#include "core/Types.h"
#include "engine/EditBox.h"
#include "engine/Layer.h"
#include "ui/KeyScope.h"

namespace kovrane {

// What the login and the registration view share: the panel at the right edge of the login screen, the look
// of its boxes, its row of buttons and the keys that move between the boxes and send the form.
class LoginPanel : public engine::Layer {
protected:
    explicit LoginPanel(PathId background);

    engine::EditBox* addUserNameBox(float y);
    engine::EditBox* addPasswordBox(TextId placeholder, float y);

    struct Button {
        PathId picture;
        Callback<> onClick;
    };
    // The button that leads to the other view, the one that sends the form (Return clicks it too),
    // and the partner login below them.
    engine::Node* addButtonRow(const Button& otherView, const Button& submit);

    // Asks for a new connection when there is none.
    static bool checkConnection();
    // Tells the user when the server has switched the feature off.
    static bool checkEnabled(bool featureSwitch);

    static constexpr PathId kLoginButton{135};
    static constexpr PathId kRegisterButton{136};

private:
    engine::EditBox* addBox(TextId placeholder, float y, int maxLength, bool isPassword);
    void onPartnerLogin();

    KeyScope keys_{*this};
};

}  // namespace kovrane

#include "popups/profile/ChangePhone.h"

#include "model/OPlayerInfo.h"
#include "ui/Builders.h"
#include "utils/Checks.h"

namespace kovrane {
namespace {

constexpr PathId kWindow{17};
constexpr Color3B kFieldColor{226, 226, 226};

}  // namespace

ChangePhone::ChangePhone() : AccountForm(kWindow, {100, 68}) {
    phone_ = addField({.background = PathId::LoginField,
                       .insets = {20, 20, 240, 3},
                       .text = OPlayerInfo::getInstance()->phone,
                       .fontSize = RFonts::kSize - 4,
                       .placeholder = getText(TextId::Phone),
                       .maxLength = 20,
                       .color = kFieldColor,
                       .placeholderColor = kFieldColor,
                       .size = {346, 46},
                       .position = {234, 158},
                       .tag = 4});
    setCancelButton(Utils::createButton(this, PathId::DeclineButton, {265, 88}, {this, [this] { close(); }}));
    setMainButton(Utils::createButton(this, PathId::AcceptButton, {426, 88}, {this, &ChangePhone::submit}));
}

void ChangePhone::submit() {
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    PlayerProfile edited = user;
    edited.phone = phone_->getText();
    if (const auto complaint = Utils::complaintFor(Utils::checkPhoneNumber(edited.phone))) {
        return complain(*complaint);
    }
    user.requestUpdateProfile(edited);
    close();
}

}  // namespace kovrane

#include "popups/profile/ChangeFullName.h"

#include "model/OPlayerInfo.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{62};
constexpr TextId kNameNotAllowed{623};
constexpr TextId kPlaceholder{624};

}  // namespace

ChangeFullName::ChangeFullName() : AccountForm(kBackground) {
    name_ = addField({.insets = {1, 1, 1, 1},
                      .placeholder = getText(kPlaceholder),
                      .color = {200, 200, 200},
                      .placeholderColor = color::kWhite,
                      .size = {269, 42},
                      .position = {266, 189},
                      .tag = 4});
    setMainButton(
        Utils::createButton(this, PathId::ConfirmButton, {337, 129}, {this, &ChangeFullName::submit}));
}

void ChangeFullName::submit() {
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    const std::string& name = name_->getText();
    if (name.empty() || name == getText(TextId::NoFullName) || name == user.userName) {
        return complain(kNameNotAllowed);
    }
    PlayerProfile edited = user;
    edited.givenName = name;
    edited.surname.clear();
    user.requestUpdateProfile(edited);
}

}  // namespace kovrane

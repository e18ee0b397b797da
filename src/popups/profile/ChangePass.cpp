#include "popups/profile/ChangePass.h"

#include "model/OPlayerInfo.h"
#include "ui/Builders.h"
#include "utils/Checks.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{41};
constexpr TextId kCurrentPassword{21};
constexpr TextId kNewPassword{22};

}  // namespace

ChangePass::ChangePass() : AccountForm(kBackground) {
    current_ = addPasswordField(0, kCurrentPassword, 273);
    wanted_ = addPasswordField(1, kNewPassword, 212);
    confirmation_ = addPasswordField(2, TextId::RepeatPassword, 151);
    addCloseButton(Closing::Remove);
    setMainButton(Utils::createButton(this, PathId::ConfirmButton, {336, 56}, {this, &ChangePass::submit}));
}

engine::EditBox* ChangePass::addPasswordField(int tag, TextId placeholder, float y) {
    return addField({.background = PathId::SmallField,
                     .insets = kFieldInsets,
                     .fontSize = RFonts::kSize,
                     .placeholder = getText(placeholder),
                     .maxLength = 50,
                     .color = {137, 137, 137},
                     .placeholderColor = {180, 180, 180},
                     .password = true,
                     .size = {278, 43},
                     .position = {266, y},
                     .tag = tag});
}

void ChangePass::submit() {
    const std::string& wanted = wanted_->getText();
    const std::string& confirmation = confirmation_->getText();
    if (Utils::checkPassword(wanted, confirmation) == CheckResult::PasswordLength) {
        return complain(TextId::BadPasswordLength);
    }
    // A simple password is allowed here, and the check above gives up on one before it compares the two.
    if (Utils::toAsciiLower(wanted) != Utils::toAsciiLower(confirmation)) {
        return complain(TextId::PasswordsDiffer);
    }
    OPlayerInfo::getInstance()->requestChangePassword(current_->getText(), wanted);
}

}  // namespace kovrane

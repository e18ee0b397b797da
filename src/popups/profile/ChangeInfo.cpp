#include "popups/profile/ChangeInfo.h"

#include "core/ComposeText.h"
#include "model/OPlayerInfo.h"
#include "popups/profile/BirthDate.h"
#include "ui/Builders.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr PathId kWindow{19};
constexpr PathId kFieldBackground{14};
constexpr Color3B kCaptionColor{203, 147, 10};
constexpr Color3B kFieldColor{255, 213, 84};
constexpr int kFemale = 0;
constexpr int kMale = 1;

}  // namespace

// An edit box with the caption to its left.
struct ChangeInfo::Field {
    int tag;
    TextId caption;
    Vec2 captionPosition;
    Vec2 position;
    float width;
};

ChangeInfo::ChangeInfo() : AccountForm(kWindow, {}) {
    constexpr Field kSurname{0, TextId{620}, {172, 298}, {269, 275}, 130};
    constexpr Field kGivenName{1, TextId{619}, {402, 298}, {462, 275}, 143};
    constexpr Field kGender{2, TextId::Gender, {172, 244}, {269, 222}, 336};
    constexpr Field kBirthDate{3, TextId{627}, {172, 190}, {269, 169}, 336};
    constexpr Field kPhone{4, TextId::Phone, {172, 136}, {269, 116}, 336};

    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    surname_ = addLabelledField(kSurname, user.surname, getText(kSurname.caption));
    givenName_ = addLabelledField(kGivenName, user.givenName, getText(kGivenName.caption));
    gender_ = addLabelledField(kGender, getText(user.gender == kMale ? TextId::Male : TextId::Female), "");
    birthDate_ = addLabelledField(kBirthDate, Utils::reverseDate(user.birthDate),
                                  composeText(kBirthDate.caption, " (dd-mm-yyyy)"));
    phone_ = addLabelledField(kPhone, user.phone, getText(kPhone.caption));

    Utils::createButton(this, PathId::ChooseButton, {556, 223}, {this, &ChangeInfo::toggleGender});
    addCloseButton(Closing::Remove, {643, 330});
    setCancelButton(Utils::createButton(this, PathId::DeclineButton, {266, 45}, {this, [this] { close(); }}));
    setMainButton(Utils::createButton(this, PathId::AcceptButton, {443, 45}, {this, &ChangeInfo::submit}));
}

engine::EditBox* ChangeInfo::addLabelledField(const Field& field, const std::string& text,
                                              std::string placeholder) {
    Utils::createLabel(this, composeText(field.caption, TextId::Colon), RFonts::kRegular, kCaptionColor, 20,
                       field.captionPosition, anchor::kLeft);
    return addField({.background = kFieldBackground,
                     .insets = kFieldInsets,
                     .text = text,
                     .fontSize = RFonts::kSize - 4,
                     .placeholder = std::move(placeholder),
                     .maxLength = 20,
                     .color = kFieldColor,
                     .placeholderColor = kFieldColor,
                     .size = {field.width, 46},
                     .position = field.position,
                     .tag = field.tag});
}

bool ChangeInfo::isMale() const {
    return gender_->getText() == getText(TextId::Male);
}

void ChangeInfo::toggleGender() {
    gender_->setText(getText(isMale() ? TextId::Female : TextId::Male));
}

void ChangeInfo::submit() {
    const auto birthDate = parseBirthDate(birthDate_->getText(), getText(TextId::Dash));
    if (const TextId* complaint = std::get_if<TextId>(&birthDate)) return complain(*complaint);
    OPlayerInfo::getInstance()->requestUpdateProfile({.surname = surname_->getText(),
                                                      .givenName = givenName_->getText(),
                                                      .gender = isMale() ? kMale : kFemale,
                                                      .birthDate = std::get<std::string>(birthDate),
                                                      .phone = phone_->getText()});
}

}  // namespace kovrane

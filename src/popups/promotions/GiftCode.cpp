#include "popups/promotions/GiftCode.h"

#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{52};
constexpr PathId kSendButton{128};
constexpr PathId kCloseButton{129};
constexpr TextId kPlaceholder{58}, kTitle{59};
constexpr Color3B kTitleColor{255, 246, 0};
constexpr Color3B kCodeColor{226, 226, 226};
constexpr int kCodeField = 4;

}  // namespace

GiftCode::GiftCode() : PopupFrame(kBackground) {
    Utils::createLabel(this, getText(kTitle), RFonts::kRegular, kTitleColor, 22, {400, 288}, anchor::kCenter);
    codeBox_ = addField({.background = PathId::SmallField,
                         .insets = {10, 10, 30, 27},
                         .fontSize = RFonts::kSize,
                         .placeholder = getText(kPlaceholder),
                         .maxLength = 20,
                         .color = kCodeColor,
                         .placeholderColor = kCodeColor,
                         .size = {278, 43},
                         .position = {261, 208},
                         .tag = kCodeField});
    setCancelButton(Utils::createButton(this, kCloseButton, {265, 122}, {this, &GiftCode::closePopup}));
    setMainButton(Utils::createButton(this, kSendButton, {404, 122}, {this, &GiftCode::submit}));
}

void GiftCode::submit() {
    if (codeBox_->getText().empty()) return;
    OPlayerInfo::getInstance()->requestGiftCode(codeBox_->getText());
    closePopup();
}

}  // namespace kovrane

#include "popups/payment/WithdrawPage.h"

#include "core/OState.h"
#include "model/MessageBox.h"
#include "popups/common/TypedAmount.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Rect kFieldInsets{10, 10, 30, 27};
constexpr Rect kBankBox{400, 228, 294, 43};
constexpr Vec2 kArrowInBox{240, 0};
constexpr Color3B kFieldColor{249, 245, 51};
constexpr Color3B kTitleColor{244, 182, 31};
constexpr Color3B kMinimumColor{240, 217, 147};

constexpr TextId kNoBankYet{458}, kAmount{464}, kIncomplete{465}, kTitle{466}, kAtLeast{467};
constexpr TextId kTooLittle{475}, kTooLittleEnd{476};

}  // namespace

WithdrawPage::WithdrawPage() {
    amountBox_ = Utils::createEditBox(this, {.background = PathId::PaymentField,
                                             .insets = kFieldInsets,
                                             .fontSize = RFonts::kSize,
                                             .placeholder = getText(kAmount),
                                             .maxLength = 20,
                                             .color = kFieldColor,
                                             .placeholderColor = kFieldColor,
                                             .size = {204, 43},
                                             .position = {188, 228},
                                             .target = this});
    Utils::createSprite9(this, PathId::PaymentField, kFieldInsets, kBankBox.size, kBankBox.origin,
                         anchor::kBottomLeft);
    bankLabel_ = Utils::createLabel(this, getText(kNoBankYet), RFonts::kRegular, kFieldColor, 22, {405, 250},
                                    anchor::kLeft);
    // The whole box opens the list, and its arrow is at its end, as in the card form.
    Utils::addButton(this, OButtonNone::create(kBankBox.size), kBankBox.origin,
                     {this, &WithdrawPage::toggleBankList});
    Utils::createButton(this, PathId::ChooseButton, kBankBox.origin + kArrowInBox,
                        {this, &WithdrawPage::toggleBankList});

    const std::string minimum =
        composeText(kAtLeast, OState::getInstance()->paymentTab4Text, TextId::Space, TextId::MoneyUnit);
    Utils::createLabel(this, getText(kTitle), RFonts::kRegular, kTitleColor, 22, {400, 188}, anchor::kCenter);
    Utils::createLabel(this, minimum, RFonts::kRegular, kMinimumColor, 20, {400, 160}, anchor::kCenter);
    keys_.setMainButton(
        Utils::createButton(this, PathId::SubmitButton, {346, 80}, {this, &WithdrawPage::checkWithdraw}));

    // It covers the screen, so that a tap beside the banks, or Escape, closes them.
    dropDown_ = add<LayerOption>(ClickCallback{this, &WithdrawPage::toggleBankList}, kDesignSize,
                                 PressPolicy::Reach::NearPress);
    dropDown_->setVisible(false);
    auto* banks = dropDown_->add<BankList>(Ongvit::getInstance()->banks,
                                           BankList::Handler{this, &WithdrawPage::selectBank});
    banks->setPosition({kBankBox.getMinX(), kBankBox.getMinY() - BankList::kSize.height});
}

void WithdrawPage::onText(int, const std::string& text) {
    amountBox_->setText(regroupAmount(text));
}

void WithdrawPage::toggleBankList() {
    dropDown_->setVisible(!dropDown_->isVisible());
}

void WithdrawPage::selectBank(const OBank& bank) {
    bankId_ = bank.bankId;
    bankLabel_->setString(bank.name);
    toggleBankList();
}

void WithdrawPage::checkWithdraw() {
    if (bankId_ == 0) return showMessageBox(kIncomplete);
    const std::optional<int> amount = amountOfDigits(amountBox_->getText());
    const int minimum = OState::getInstance()->minTransfer;
    if (!amount) return showMessageBox(TextId::NotEnoughMoney);
    if (*amount < minimum) return showMessageBox(kTooLittle, minimum, kTooLittleEnd);
    if (amountBox_->getText().empty()) return showMessageBox(kIncomplete);
    // Silence would pass for success.
    showMessageBox(TextId::FeatureUnavailable);
}

}  // namespace kovrane

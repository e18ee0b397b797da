#include "popups/payment/CardForm.h"

#include <algorithm>

#include "core/OSocket.h"
#include "core/OState.h"
#include "model/MessageBox.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

struct CodeField {
    TextId placeholder;
    Vec2 position;
    TextId whenEmpty;
};
constexpr std::array<CodeField, 2> kCodeFields{{
    {TextId{665}, {447, 215}, TextId{185}},
    {TextId{666}, {447, 169}, TextId{186}},
}};

constexpr TextId kNoAmountYet{181}, kConfirmCard{182}, kAmountHint{183}, kNoOption{184}, kAmountPrefix{480};
constexpr Color3B kPlaceholderColor{165, 165, 165};
constexpr Color3B kHintColor{96, 88, 92};

constexpr Vec2 kDropDownPosition{445, 118};
constexpr PathId kDropDownFrame{82};
constexpr PathId kAmountButton{157};
constexpr float kDropDownWidth = 300;
constexpr float kAmountPitch = 31;
constexpr float kDropDownMargin = 4;

// The usual cards are known by a short name.
std::string nameOfAmount(int amount) {
    constexpr std::array kUsualAmounts{10'000,  20'000,  30'000,  50'000,   100'000,
                                       200'000, 300'000, 500'000, 1'000'000};
    const bool isUsual = std::ranges::count(kUsualAmounts, amount) > 0;
    return isUsual ? Utils::formatMoneyShort(amount) : Utils::formatMoney(amount);
}

}  // namespace

CardForm::CardForm() {
    for (std::size_t field = 0; field < kCodeFields.size(); ++field) {
        codeBoxes_[field] =
            Utils::createEditBox(this, {.background = PathId::PaymentField,
                                        .insets = {6, 6, 39, 33},
                                        .fontSize = RFonts::kSize,
                                        .placeholder = getText(kCodeFields[field].placeholder),
                                        .maxLength = 20,
                                        .placeholderColor = kPlaceholderColor,
                                        .size = {294, 43},
                                        .position = kCodeFields[field].position,
                                        .target = this,
                                        .tag = static_cast<int>(field)});
    }
    Utils::createSprite(this, PathId::PaymentField, {447, 123}, anchor::kBottomLeft);
    Utils::createButton(this, PathId::ChooseButton, {687, 119}, {this, &CardForm::showAmounts});
    amountLabel_ = Utils::createLabel(this, getText(kNoAmountYet), RFonts::kRegular, kPlaceholderColor, 22,
                                      {460, 144}, anchor::kLeft);
    Utils::createLabel(this, getText(kAmountHint), RFonts::kRegular, kHintColor, 18, {471, 112},
                       anchor::kLeft);
    keys_.setMainButton(
        Utils::createButton(this, PathId::SubmitButton, {543, 54}, {this, &CardForm::submitCard}));
    // It covers the screen, so that a tap beside the amounts, or Escape, closes them.
    dropDown_ = add<LayerOption>(ClickCallback{this, &CardForm::hideAmounts}, kDesignSize,
                                 PressPolicy::Reach::NearPress);
    hideAmounts();
}

void CardForm::onText(int field, const std::string& text) {
    engine::EditBox& box = *codeBoxes_.at(static_cast<std::size_t>(field));
    if (text == box.getPlaceHolder()) box.setText({});
}

void CardForm::showAmounts() {
    const std::vector<std::string> amounts =
        Utils::splitStringByText(OState::getInstance()->rowTextList, getText(TextId::Comma));
    if (!optionId_ || amounts.empty()) return;

    dropDown_->removeAllChildren();
    auto* list = dropDown_->add<Node>();
    list->setPosition(kDropDownPosition);
    float y = kAmountPitch * static_cast<float>(amounts.size()) + kDropDownMargin;
    Utils::createSprite9(list, kDropDownFrame, {10, 10, 10, 10}, {kDropDownWidth, y + kDropDownMargin}, {},
                         anchor::kBottomLeft);
    for (const std::string& text : amounts) {
        const int amount = Utils::stringToInt(text);
        y -= kAmountPitch;
        OScalButon* button =
            Utils::createButton(list, kAmountButton, {75, y},
                                {this, [this, amount] { selectAmount(amount); }}, PressStyle::Shrink);
        button->setLabel({.text = composeText(kAmountPrefix, Utils::padTwoDigits(amount)), .size = 18});
    }
    dropDown_->setVisible(true);
}

void CardForm::selectAmount(int amount) {
    amount_ = amount;
    amountLabel_->setString(nameOfAmount(amount));
    hideAmounts();
}

// The server takes a card without an amount too.
void CardForm::submitCard() {
    if (!optionId_) return showMessageBox(kNoOption);
    for (std::size_t field = 0; field < kCodeFields.size(); ++field) {
        if (codeBoxes_[field]->getText().empty()) return showMessageBox(kCodeFields[field].whenEmpty);
    }
    const Card card{*optionId_, codeBoxes_[0]->getText(), codeBoxes_[1]->getText(), amount_};
    OPopup::createConfirm(nullptr, getText(kConfirmCard), {this, [this, card] { sendCard(card); }});
}

void CardForm::sendCard(const Card& card) {
    if (!OSocket::getInstance()->isConnected()) return showMessageBox(TextId::NoNetwork);
    Ongvit::getInstance()->sendCardPaymentDetails(card.optionId, card.firstCode, card.secondCode,
                                                  card.amount);
    showMessageBox(TextId::RequestSent);
    for (engine::EditBox* box : codeBoxes_) box->setText({});
}

}  // namespace kovrane

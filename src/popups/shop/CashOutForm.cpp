#include "popups/shop/CashOutForm.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/OState.h"
#include "core/StorageKeys.h"
#include "engine/UserDefault.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "popups/common/TypedAmount.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

using enum CashOutForm::Box;

// Keeps the left captions clear of the shop's tabs.
constexpr Vec2 kPosition{84, 0};
constexpr Vec2 kSubmitPosition = Vec2{600, 68} - kPosition;

// Where a caption begins, and the corner of its box.
struct Slot {
    Vec2 caption;
    Vec2 box;
};
constexpr Slot kLeft1{{86, 274}, {187, 252}}, kRight1{{394, 274}, {500, 252}};
constexpr Slot kLeft2{{86, 218}, {187, 196}}, kRight2{{394, 218}, {500, 196}};
constexpr Slot kLeft3{{86, 162}, {187, 140}}, kRight3{{394, 162}, {500, 140}};
constexpr Slot kLeft4{{86, 106}, {187, 84}};

struct Field {
    CashOutForm::Box box;
    TextId caption;
    Slot slot;
    const char* key;
    TextId captionEnd = TextId::Empty;
};
constexpr std::array<Field, 6> kBankFields{{
    {kBankName, TextId{458}, kLeft2, key::kCashOutBankFields[0]},
    {kEmail, TextId{457}, kLeft3, key::kCashOutBankFields[1]},
    {kBankAccount, TextId{459}, kLeft4, key::kCashOutBankFields[2]},
    {kAccountNumber, TextId{460}, kRight1, key::kCashOutBankFields[3]},
    {kPhoneNumber, TextId{461}, kRight3, key::kCashOutBankFields[4]},
    {kAmount, TextId{463}, kRight2, key::kCashOutBankFields[5]},
}};
constexpr std::array<Field, 3> kWalletFields{{
    {kBankAccount, TextId{621}, kRight1, key::kCashOutWalletFields[0], TextId::Colon},
    {kPhoneNumber, TextId{461}, kRight2, key::kCashOutWalletFields[1]},
    {kAmount, TextId{463}, kLeft2, key::kCashOutWalletFields[2]},
}};

constexpr Size kBoxSize{175, 46};
constexpr Rect kBoxInsets{10, 10, 30, 27};
constexpr Color3B kValueColor{249, 245, 51};
constexpr Color3B kCaptionColor{165, 123, 16};
constexpr TextId kDestinationCaption{456};

bool isBank(const OBankType& destination) {
    return destination.typeId == 1;
}

std::span<const Field> fieldsFor(const std::optional<OBankType>& destination) {
    if (!destination || isBank(*destination)) return kBankFields;
    return kWalletFields;
}

// What a cash-out takes from the second balance: its price and a fee, each a multiple of the amount.
struct Rates {
    double price = Utils::stringToDouble(OState::getInstance()->cashOutRateText1);
    double fee = Utils::stringToDouble(OState::getInstance()->cashOutRateText2);
};

std::int64_t costOf(int amount, double rate) {
    constexpr double kLimit = 1e18;
    const double cost = amount * rate;
    return std::isnan(cost) ? 0 : static_cast<std::int64_t>(std::clamp(cost, -kLimit, kLimit));
}

// Why the amount cannot be paid out; empty when it can.
std::string objectionTo(int amount) {
    constexpr TextId kTooLittle{468}, kTooLittleEnd{469};
    constexpr TextId kToCashOut{470}, kYouNeed{471}, kAndFee{472}, kAndFeeEnd{473};

    const int minimum = OState::getInstance()->minCashOut;
    if (amount < minimum) return composeText(kTooLittle, minimum, kTooLittleEnd);
    const Rates rates;
    if (amount * (rates.price + rates.fee) <= OPlayerInfo::getInstance()->secondMoney) return {};
    return composeText(kToCashOut, amount, kYouNeed, std::to_string(costOf(amount, rates.price)), kAndFee,
                       std::to_string(costOf(amount, rates.fee)), kAndFeeEnd);
}

bool isComplete(const CashOut& request) {
    if (request.bankAccount.empty() || request.phoneNumber.empty()) return false;
    return !isBank(request.destination) || !(request.destination.name.empty() || request.bankName.empty() ||
                                             request.accountNumber.empty() || request.email.empty());
}

}  // namespace

CashOutForm::CashOutForm() {
    setPosition(kPosition);
    Utils::createSprite9(this, PathId::SmallField, kBoxInsets, kBoxSize, kLeft1.box, anchor::kBottomLeft);
    captions_ = add<Node>();
    Utils::createButton(this, PathId::ChooseButton, {318, 253}, {this, &CashOutForm::nextBankType});
    for (int box = 0; box < kBoxCount; ++box) {
        boxes_[box] = Utils::createEditBox(this, {.background = PathId::SmallField,
                                                  .insets = kBoxInsets,
                                                  .fontSize = RFonts::kSize,
                                                  .maxLength = 20,
                                                  .color = kValueColor,
                                                  .size = kBoxSize,
                                                  .target = this,
                                                  .tag = box});
    }
    keys_.setMainButton(Utils::createButton(this, PathId::ConfirmButton, kSubmitPosition,
                                            {this, &CashOutForm::submitCashOut}));
    layOut();
    nextBankType();
}

void CashOutForm::onText(int field, const std::string& text) {
    if (field == kAmount) boxes_[kAmount]->setText(regroupAmount(text));
}

void CashOutForm::nextBankType() {
    const std::vector<OBankType>& destinations = Ongvit::getInstance()->bankTypes;
    if (destinations.empty()) return;
    if (nextDestination_ >= destinations.size()) nextDestination_ = 0;
    destination_ = destinations[nextDestination_++];
    layOut();
    for (const Field& field : fieldsFor(destination_)) {
        boxes_[field.box]->setText(engine::UserDefault::getInstance()->getStringForKey(field.key));
    }
}

// A box that the destination has no use for keeps its text, and the request carries it all the same.
void CashOutForm::layOut() {
    const auto addLabel = [this](const std::string& text, Color3B color, Vec2 position) {
        Utils::createLabel(captions_, text, RFonts::kRegular, color, 20, position, anchor::kLeft);
    };
    captions_->removeAllChildren();
    addLabel(getText(kDestinationCaption), kCaptionColor, kLeft1.caption);
    if (destination_) addLabel(destination_->name, kValueColor, {204, 274});

    for (engine::EditBox* box : boxes_) box->setVisible(false);
    for (const Field& field : fieldsFor(destination_)) {
        addLabel(composeText(field.caption, field.captionEnd), kCaptionColor, field.slot.caption);
        boxes_[field.box]->setPosition(field.slot.box);
        boxes_[field.box]->setVisible(true);
    }
}

void CashOutForm::submitCashOut() {
    constexpr TextId kCashOut{477}, kFor{478}, kForEnd{479};
    if (!destination_ || nextDestination_ > Ongvit::getInstance()->bankTypes.size()) return;
    const std::optional<int> amount = amountOfDigits(boxes_[kAmount]->getText());
    if (!amount) return showMessageBox(TextId::NotEnoughSecondMoney);

    const CashOut request{.destination = *destination_,
                          .bankName = boxes_[kBankName]->getText(),
                          .email = boxes_[kEmail]->getText(),
                          .bankAccount = boxes_[kBankAccount]->getText(),
                          .accountNumber = boxes_[kAccountNumber]->getText(),
                          .phoneNumber = boxes_[kPhoneNumber]->getText(),
                          .amount = *amount};
    if (!checkAndSave(request)) return;
    const std::string question = composeText(kCashOut, Utils::formatNumber(*amount), kFor,
                                             Utils::formatMoney(costOf(*amount, Rates().price)), kForEnd);
    OPopup::createConfirm(getParent(), question, {this, [this, request] { sendCashOut(request); }});
}

// The balance may have changed while the question was open.
void CashOutForm::sendCashOut(const CashOut& request) {
    if (!checkAndSave(request)) return;
    OPlayerInfo::getInstance()->requestWithdraw(request);
    clearCashOutFields();
}

bool CashOutForm::checkAndSave(const CashOut& request) {
    constexpr TextId kIncomplete{465};
    std::string objection = objectionTo(request.amount);
    if (objection.empty() && !isComplete(request)) objection = getText(kIncomplete);
    if (!objection.empty()) {
        showMessageBox(objection);
        return false;
    }
    engine::UserDefault& store = *engine::UserDefault::getInstance();
    for (const Field& field : fieldsFor(request.destination)) {
        store.setStringForKey(field.key, boxes_[field.box]->getText());
    }
    store.flush();
    return true;
}

void CashOutForm::clearCashOutFields() {
    for (engine::EditBox* box : boxes_) box->setText({});
}

}  // namespace kovrane

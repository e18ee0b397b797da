#include "popups/payment/SmsPanel.h"

#include "core/RText.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/ColorLayers.h"

namespace kovrane {
namespace {

constexpr Vec2 kPosition{30, 17};
constexpr Color4B kShade{0, 0, 0, 120};
constexpr Size kBoxSize{400, 200};
constexpr Vec2 kBoxPosition{200, 140};

constexpr TextId kTitle{548};
constexpr Color3B kTitleColor{254, 247, 171};
constexpr TextId kFirstTelco{549};
constexpr int kTelcoCount = 3;
constexpr PathId kCancelButton{109};

}  // namespace

SmsPanel::SmsPanel() {
    setPosition(kPosition);
    add<engine::LayerColor>(kShade, kDesignSize)->setPosition(Vec2{} - kPosition);
    // The tabs and options around the box stay in reach, but a touch on it must not choose one behind it.
    add<PanelColor>(Color4B{0, 0, 0, 0}, kBoxSize)->setPosition(kBoxPosition);
    Utils::createSprite9(this, PathId::BoxFrame, {30, 30, 70, 70}, kBoxSize, kBoxPosition,
                         anchor::kBottomLeft);
    Utils::createLabel(this, getText(kTitle), RFonts::kBold, kTitleColor, 24, {400, 310}, anchor::kCenter);

    telcoField_ = Utils::createEditBox(this, {.background = PathId::BoxField,
                                              .insets = {12, 12, 252, 16},
                                              .text = "Viettel",
                                              .fontSize = RFonts::kSize,
                                              .color = {255, 213, 84},
                                              .size = {280, 42},
                                              .position = {260, 234}});
    // The request carries the operator's number, so a typed name would mean nothing.
    telcoField_->setEnabled(false);
    Utils::createButton(this, PathId::ChooseButton, {496, 234}, {this, &SmsPanel::nextTelco});
    Utils::createButton(this, kCancelButton, {260, 160}, {this, &SmsPanel::hideSmsPanel});
    Utils::createButton(this, PathId::SubmitButton, {420, 160}, {this, &SmsPanel::sendSms});
}

void SmsPanel::showFor(int amount) {
    amount_ = amount;
    setVisible(true);
}

void SmsPanel::nextTelco() {
    telco_ = (telco_ + 1) % kTelcoCount;
    telcoField_->setText(getText(kFirstTelco + telco_));
}

void SmsPanel::sendSms() {
    Ongvit::getInstance()->sendSmsPayment(telco_, amount_);
    hideSmsPanel();
}

}  // namespace kovrane

#include "popups/payment/PaymentPanels.h"

#include "core/OState.h"
#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "popups/common/PriceTable.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/OList.h"
#include "ui/OPopup.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr Color3B kPromotionColor{241, 225, 222};

constexpr PathId kPromotionPlate{44};
constexpr TextId kPromotionTitle{664};
constexpr Size kGridViewSize{365, 167};
constexpr Vec2 kGridPosition{48, 59};
constexpr Size kGridCell{162, 37};

constexpr TextId kTransferTo{1111}, kQuoteYourNumber{1112}, kHelp{1117};
constexpr PathId kHelpButton{1033};
constexpr Color3B kCaptionColor{233, 233, 233};
constexpr Color3B kDetailColor{0, 255, 186};
constexpr Color3B kSecondDetailColor{234, 186, 64};
constexpr float kInstructionsX = 223;
constexpr Vec2 kFirstNotePosition{83, 120};
constexpr float kNotePitch = 14;

}  // namespace

std::vector<OPaymentPromotion> promotionsOf(PaymentType type) {
    std::vector<OPaymentPromotion> promotions = Ongvit::getInstance()->paymentPromotions;
    std::erase_if(promotions, [type](const OPaymentPromotion& promotion) { return promotion.type != type; });
    return promotions;
}

PromotionPanel::PromotionPanel(PaymentType type) {
    Utils::createSprite(this, kPromotionPlate, {46, 56}, anchor::kBottomLeft);
    Utils::createLabel(this, getText(kPromotionTitle), RFonts::kBold, color::kWhite, 20, {65, 244},
                       anchor::kLeft);

    const std::vector<OPaymentPromotion> promotions = promotionsOf(type);
    // Two promotions to a line, and a line's height of margin.
    const std::size_t lines = (promotions.size() + 1) / 2;
    const auto linesAndMargin = static_cast<float>(lines + 1);
    OList* view = add<OList>(kGridViewSize);
    view->setPosition(kGridPosition);
    float y = view->setScrolledSize({kGridViewSize.width, kGridCell.height * linesAndMargin}).height;
    view->scrollToTop();

    for (std::size_t index = 0; index < promotions.size(); ++index) {
        const bool startsLine = index % 2 == 0;
        if (startsLine) {
            y -= kGridCell.height;
            Utils::createSprite(view->getContent(), PathId::Divider, {182, y - 8}, anchor::kCenter);
        }
        Utils::createLabel(view->getContent(), promotions[index].text, RFonts::kRegular, kPromotionColor, 18,
                           {20 + (startsLine ? 0 : kGridCell.width), y}, anchor::kBottomLeft);
    }
}

InformationPanel::InformationPanel() {
    addInstructions();
    std::vector<PriceTable::Row> rows;
    Vec2 notePosition = kFirstNotePosition;
    for (const OPaymentPromotion& promotion : promotionsOf(PaymentType::Information)) {
        rows.push_back({Utils::padTwoDigits(promotion.amount), promotion.value});
        Utils::createLabel(this, promotion.text, RFonts::kRegular, kPromotionColor, 17, notePosition,
                           anchor::kLeft);
        notePosition.y -= kNotePitch;
    }
    add<PriceTable>(rows);
}

void InformationPanel::addInstructions() {
    const auto addLine = [this](const std::string& text, float y, Color3B color) {
        Utils::createLabel(this, text, RFonts::kRegular, color, 20, {kInstructionsX, y}, anchor::kCenter);
    };
    addLine(getText(kTransferTo), 316, kCaptionColor);
    addLine(OState::getInstance()->paymentRowText1, 294, kDetailColor);
    addLine(OState::getInstance()->paymentRowText2, 272, kSecondDetailColor);
    Utils::createButton(this, kHelpButton, {170, 220}, [] { showInfoMessage(); });
    addLine(getText(kQuoteYourNumber), 208, kCaptionColor);
    addLine(Utils::intToString(OPlayerInfo::getInstance()->userId), 186, kDetailColor);
    Utils::createButton(this, kHelpButton, {170, 134}, [] { showInfoMessage(); });
}

void InformationPanel::showInfoMessage() {
    const std::string help{RText::getInstance()->find(kHelp)};
    if (!help.empty()) OPopup::create(help);
}

}  // namespace kovrane

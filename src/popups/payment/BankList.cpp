#include "popups/payment/BankList.h"

#include "ui/Builders.h"
#include "ui/ColorLayers.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{16};
constexpr Size kRowSize{BankList::kSize.width, 45};
constexpr Color3B kNameColor{55, 39, 10};
constexpr Color3B kPressedColor{255, 254, 51};

}  // namespace

BankList::BankItem::BankItem(OBank bank) : bank_(std::move(bank)) {
    setContentSize(kRowSize);
    name_ = Utils::createLabel(this, bank_.name, RFonts::kBold, kNameColor, 22, kRowSize.center(),
                               anchor::kCenter);
    Utils::createSprite(this, PathId::Divider, {kRowSize.width / 2, 0}, anchor::kBottom);
}

void BankList::BankItem::updateLook() {
    name_->setColor(isHighlighted() ? kPressedColor : kNameColor);
}

BankList::BankList(const std::vector<OBank>& banks, Handler onChoice)
    : OList(kSize), onChoice_(std::move(onChoice)) {
    // The list opens over the form's button, and its rows pass their touches on so that it can scroll.
    auto* shield = make<PanelColor>(Color4B{0, 0, 0, 0}, kSize);
    addChild(shield, -1);
    Utils::createSprite9(shield, kBackground, {12, 12, 148, 98}, kSize, {}, anchor::kBottomLeft);

    for (const OBank& bank : banks) addRow(make<BankItem>(bank), {this, &BankList::onBankClick});
    stackRows();
}

void BankList::onBankClick(ActionTouch* touch) {
    auto* row = touch->getNode<BankItem>();
    row->setPressed(false);
    onChoice_(row->getBank());
}

}  // namespace kovrane

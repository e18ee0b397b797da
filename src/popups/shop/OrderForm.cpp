#include "popups/shop/OrderForm.h"

#include "core/ComposeText.h"
#include "popups/common/PriceTable.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kOrderButton{1032};
constexpr PathId kChooserField{1034};
constexpr TextId kFirstPlaceholder{1113}, kSecondPlaceholder{1114};
// Turns the downward arrow of the choose button to the right.
constexpr float kOnwards = -90;

engine::EditBox* addBox(engine::Node* form, TextId placeholder, Vec2 position) {
    return Utils::createPlainEditBox(form, {.placeholder = getText(placeholder),
                                            .placeholderColor = {165, 165, 165},
                                            .size = {205, 38},
                                            .position = position});
}

}  // namespace

OrderForm::OrderForm(std::vector<OShopItem> articles) : articles_(std::move(articles)) {
    firstBox_ = addBox(this, kFirstPlaceholder, {165, 252});
    secondBox_ = addBox(this, kSecondPlaceholder, {165, 205});
    Utils::createSprite(this, kChooserField, {155, 156}, anchor::kBottomLeft);
    articleLabel_ = Utils::createLabel(this, articles_.empty() ? "" : articles_.front().name,
                                       RFonts::kRegular, color::kWhite, 20, {170, 177}, anchor::kLeft);
    // The button steps to the next article, so its arrow points onwards rather than down as a list's would.
    OScalButon* next =
        Utils::createButton(this, PathId::ChooseButton, {330, 156}, {this, &OrderForm::nextOrderItem});
    next->getImage()->setRotation(kOnwards);
    keys_.setMainButton(Utils::createButton(this, kOrderButton, {201, 90}, {this, &OrderForm::submitOrder}));

    std::vector<PriceTable::Row> prices;
    for (const OShopItem& article : articles_) prices.push_back({article.name, article.price});
    add<PriceTable>(prices);
}

void OrderForm::nextOrderItem() {
    if (articles_.empty()) return;
    chosen_ = (chosen_ + 1) % articles_.size();
    articleLabel_->setString(articles_[chosen_].name);
}

void OrderForm::submitOrder() {
    if (articles_.empty()) return;
    const OShopItem& article = articles_[chosen_];
    Ongvit::getInstance()->buyItemWithText(
        article.kind, article.itemId, article.name, 1,
        composeText(firstBox_->getText(), TextId::Colon, secondBox_->getText()));
}

}  // namespace kovrane

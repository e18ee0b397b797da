#include "popups/shop/ShopList.h"

#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "popups/shop/OrderForm.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/AwaitedPhoto.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr Size kViewSize{598, 327};
constexpr Vec2 kOrderPanelPosition{-130, -10};

constexpr std::size_t kColumns = 4;
constexpr Size kCellSize{124, 98};
constexpr Size kCellPitch{151, 115};
// From the grid's top-left corner.
constexpr Vec2 kFirstCell{11, -125};
constexpr float kGridMargin = 40;
constexpr std::uint8_t kPressedOpacity = 100;

// The server numbers the pictures of this kind of article from a later start.
constexpr int kShiftedKind = 1;
constexpr int kPictureShift = 49;

constexpr TextId kBuy{490}, kBuyFor{491};

// Why the user may not buy the article; empty when nothing speaks against it.
std::string objectionTo(const OShopItem& article, const OPlayerInfo& user) {
    constexpr TextId kCosts{492}, kAndKeep{493}, kAndKeepEnd{494};
    constexpr TextId kNeedsLevel{495}, kNeedsLevelEnd{496};
    constexpr TextId kTooDear{497}, kTooDearEnd{498};

    if (article.minBalance > user.money && article.minBalance > article.price) {
        const std::string reserve = std::to_string(std::int64_t{article.minBalance} - article.price);
        return composeText(kCosts, article.price, TextId::MoneyUnit, kAndKeep, reserve, TextId::MoneyUnit,
                           kAndKeepEnd);
    }
    if (article.price > user.money)
        return composeText(kTooDear, article.price, TextId::MoneyUnit, kTooDearEnd);
    if (article.requiredPayment > user.paymentScore) {
        return composeText(kNeedsLevel, Utils::getLevelFromList(article.requiredPayment), kNeedsLevelEnd);
    }
    return {};
}

}  // namespace

ShopList::ShopItem::ShopItem(OShopItem article) : article_(std::move(article)) {
    setContentSize(kCellSize);
    if (article_.imageId == AwaitedPhoto::kNone) return;
    add<AwaitedPhoto>(article_.imageId + (article_.kind == kShiftedKind ? kPictureShift : 0),
                      AwaitedPhoto::Handler{this, &ShopItem::showPicture});
}

void ShopList::ShopItem::showPicture(engine::Sprite* picture) {
    picture->setAnchorPoint(anchor::kBottomLeft);
    applyScreenScale(*picture);
    addChild(picture);
    picture_ = picture;
}

void ShopList::ShopItem::updateLook() {
    if (picture_) picture_->setOpacity(isHighlighted() ? kPressedOpacity : 255);
}

ShopList::ShopList() : OList(kViewSize) {
    orderPanel_ = add<Node>();
    orderPanel_->setPosition(kOrderPanelPosition);
}

void ShopList::setData(const OShopType& type) {
    clearRows();
    orderPanel_->removeAllChildren();
    if (!type.items) return;
    if (type.typeId == OShopType::kOrders) {
        orderPanel_->add<OrderForm>(*type.items);
    } else {
        buildGrid(*type.items);
    }
}

void ShopList::buildGrid(const std::vector<OShopItem>& articles) {
    const std::size_t fullRows = articles.size() / kColumns;
    const auto rows = static_cast<float>(fullRows + 1);
    const float top = setScrolledSize({kViewSize.width, kCellPitch.height * rows + kGridMargin}).height;
    scrollToTop();
    for (std::size_t index = 0; index < articles.size(); ++index) {
        auto* cell = make<ShopItem>(articles[index]);
        const std::size_t row = index / kColumns;
        cell->setPosition(kFirstCell + Vec2{kCellPitch.width * static_cast<float>(index % kColumns),
                                            top - kCellPitch.height * static_cast<float>(row)});
        addRow(cell, {this, &ShopList::onItemClick});
    }
}

void ShopList::onItemClick(ActionTouch* touch) {
    auto* cell = touch->getNode<ShopItem>();
    cell->setPressed(false);
    const OShopItem& article = cell->getArticle();
    const std::string objection = objectionTo(article, *OPlayerInfo::getInstance());
    if (!objection.empty()) return showMessageBox(objection);

    // The answer goes to the cell, so it is dropped when new articles have taken the place of this one. The
    // question covers the whole popup, tabs included.
    OPopup::createConfirm(getParent(),
                          composeText(kBuy, article.name, kBuyFor, article.price, TextId::MoneyUnit, "?"),
                          {cell, [cell] { onBuyConfirm(cell->getArticle()); }});
}

void ShopList::onBuyConfirm(const OShopItem& article) {
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    if (user.money < article.price) return showMessageBox(TextId::NotEnoughMoney);
    if (user.secondMoney < article.price2) return showMessageBox(TextId::NotEnoughSecondMoney);
    Ongvit::getInstance()->buyItem(article.kind, article.itemId, article.name, 1);
}

}  // namespace kovrane

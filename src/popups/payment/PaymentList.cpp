#include "popups/payment/PaymentList.h"

#include <algorithm>

#include "core/ExternalLinks.h"
#include "model/MessageBox.h"
#include "popups/payment/PaymentPanels.h"
#include "protocol/Ongvit.h"
#include "ui/AwaitedPhoto.h"
#include "ui/Builders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

struct Strip {
    Size size;
    Vec2 position;
};
constexpr Strip kOfferStrip{{721, 281}, {40, 49}};
constexpr Strip kLogoStrip{{721, 64}, {40, 265}};
constexpr float kRowWidth = 162;

constexpr PathId kSmsPicture{295};
constexpr PathId kPlatformPicture{296};
constexpr Color3B kTitleColor{254, 247, 171};
constexpr Color3B kMoneyColor{251, 242, 3};

constexpr TextId kSmsUnavailable{95};
constexpr TextId kOptionUnavailable{96};

const Strip& stripFor(PaymentType type) {
    return type == PaymentType::Sms || type == PaymentType::Platform ? kOfferStrip : kLogoStrip;
}

// What the user gets for the option: its amount, or the value of the last promotion for that amount.
int moneyFor(const OPayment& option) {
    int money = option.amount;
    for (const OPaymentPromotion& promotion : promotionsOf(option.type)) {
        if (promotion.amount == option.amount) money = promotion.value;
    }
    return money;
}

}  // namespace

PaymentList::PaymentItem::PaymentItem(OPayment option) : option_(std::move(option)) {
    setContentSize({kRowWidth, stripFor(option_.type).size.height});
    if (option_.type != PaymentType::Card) {
        buildOffer();
    } else if (option_.logoId != AwaitedPhoto::kNone) {
        add<AwaitedPhoto>(option_.logoId, AwaitedPhoto::Handler{this, &PaymentItem::showLogo});
    }
}

void PaymentList::PaymentItem::buildOffer() {
    picture_ = Utils::createSprite(this, option_.type == PaymentType::Sms ? kSmsPicture : kPlatformPicture,
                                   {81, 140}, anchor::kCenter);
    Utils::createLabel(this, option_.title, RFonts::kBold, kTitleColor, 20, {81, 27}, anchor::kCenter);
    Utils::createLabel(this,
                       composeText(Utils::formatMoney(moneyFor(option_)), TextId::Space, TextId::MoneyUnit),
                       RFonts::kBold, kMoneyColor, 18, {81, 60}, anchor::kCenter);
}

void PaymentList::PaymentItem::showLogo(engine::Sprite* logo) {
    logo->setPosition({81, 59});
    logo->setAnchorPoint(anchor::kTop);
    addChild(logo);
    picture_ = logo;
    updateLook();
}

void PaymentList::PaymentItem::updateLook() {
    if (picture_) picture_->setColor(isHighlighted() ? color::kYellow : color::kWhite);
}

PaymentList::PaymentList() : OList(kLogoStrip.size, ScrollDirection::Horizontal) {
    panel_ = add<Node>();
    cardForm_ = add<CardForm>();
    smsPanel_ = add<SmsPanel>();
}

void PaymentList::setData(PaymentType type) {
    getScrollView()->setViewSize(stripFor(type).size);
    getScrollView()->setPosition(stripFor(type).position);
    clearRows();
    panel_->removeAllChildren();
    cardForm_->setOption(std::nullopt);
    cardForm_->setVisible(type == PaymentType::Card);
    smsPanel_->hideSmsPanel();

    if (type == PaymentType::Information) {
        panel_->add<InformationPanel>();
        return;
    }
    if (type == PaymentType::Card) panel_->add<PromotionPanel>(type);
    addOptions(type);
    if (const auto rows = getRows<PaymentItem>(); !rows.empty()) choose(*rows.front());
}

// Too few options to fill the strip stand in its middle.
void PaymentList::addOptions(PaymentType type) {
    const std::vector<OPayment>& options = Ongvit::getInstance()->payments;
    const float width = kRowWidth * static_cast<float>(std::ranges::count(options, type, &OPayment::type));
    float x = (setScrolledSize({width, getViewSize().height}).width - width) / 2;
    scrollToTop();
    for (const OPayment& option : options) {
        if (option.type != type) continue;
        auto* row = make<PaymentItem>(option);
        row->setPosition({x, 0});
        addRow(row, {this, &PaymentList::onItemClicked});
        x += kRowWidth;
    }
}

void PaymentList::onItemClicked(ActionTouch* touch) {
    if (auto* row = touch->getNode<PaymentItem>()) choose(*row);
}

void PaymentList::choose(PaymentItem& row) {
    row.selectAlone();
    const OPayment& option = row.getOption();
    cardForm_->setOption(option.optionId);
    cardForm_->setVisible(option.type == PaymentType::Card && option.available);
    smsPanel_->hideSmsPanel();

    if (!option.available) {
        showMessageBox(option.type == PaymentType::Sms ? kSmsUnavailable : kOptionUnavailable);
    } else if (option.type == PaymentType::Sms) {
        smsPanel_->showFor(option.amount);
    } else if (option.type == PaymentType::Platform) {
        nativeHookWithRowText(option.platformText);
    }
}

}  // namespace kovrane

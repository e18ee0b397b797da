#include "popups/payment/PaymentLayer.h"

#include <algorithm>
#include <array>

#include "core/ComposeText.h"
#include "core/OState.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{43};

// The tab of a payment page has the page's type for its id.
constexpr int idOf(PaymentType type) {
    return static_cast<int>(type);
}
constexpr int kWithdrawTab = -1;

struct Tab {
    int id;
    bool Configuration::*enabled;
    PathId normal;
    PathId selected;

    bool isEnabled() const { return OState::getInstance()->*enabled; }
};

constexpr std::array<Tab, 5> kTabs{{
    {idOf(PaymentType::Platform), &Configuration::paymentTab3Enabled, PathId{178}, PathId{179}},
    {idOf(PaymentType::Information), &Configuration::paymentTab5Enabled, PathId{1029}, PathId{1028}},
    {idOf(PaymentType::Card), &Configuration::paymentTab2Enabled, PathId{176}, PathId{177}},
    {idOf(PaymentType::Sms), &Configuration::paymentTab1Enabled, PathId{180}, PathId{181}},
    {kWithdrawTab, &Configuration::paymentTab4Enabled, PathId{174}, PathId{175}},
}};
constexpr int kTabWidth = 123;
constexpr int kTabGap = 15;
constexpr float kTabY = 334;

// From the top-right corner of the information tab.
constexpr Vec2 kBadgeOffset{-45, -15};
constexpr Color3B kBadgeColor{255, 252, 0};

// The row of tabs is centred.
float firstTabX() {
    const int count = static_cast<int>(std::ranges::count_if(kTabs, &Tab::isEnabled));
    const int rowWidth = kTabWidth * count + kTabGap * (count - 1);
    const int left = (static_cast<int>(kDesignSize.width) - rowWidth) / 2;
    return static_cast<float>(left);
}

}  // namespace

PaymentLayer::PaymentLayer() : PopupFrame(kBackground) {
    createButtons();
}

void PaymentLayer::createButtons() {
    addCloseButton(Closing::GoBack);
    tabs_ = add<TabBar>();
    float x = firstTabX();
    for (const Tab& tab : kTabs) {
        if (!tab.isEnabled()) continue;
        OImageButton* button = tabs_->addTab(tab.id, tab.normal, tab.selected, {x, kTabY},
                                             {this, [this, id = tab.id] { onTab(id); }});
        x += kTabWidth + kTabGap;
        if (tab.id == idOf(PaymentType::Information)) addBonusBadge(*button);
        if (tab.id == idOf(PaymentType::Platform))
            button->setVisible(!OState::getInstance()->isMiniGameMode());
    }
}

void PaymentLayer::addBonusBadge(const engine::Node& tab) {
    const int percent = OState::getInstance()->paymentBonus;
    if (percent <= 0) return;
    const Size size = tab.getContentSize();
    const Vec2 position = tab.getPosition() + Vec2{size.width, size.height} + kBadgeOffset;
    Node* badge = Utils::createSprite(this, PathId::BonusBadge, position, anchor::kBottomLeft);
    Utils::createLabel(badge, composeText("+", percent, "%"), RFonts::kBold, kBadgeColor, 16,
                       badge->getContentSize().center(), anchor::kCenter);
}

void PaymentLayer::onTab(int id) {
    if (tabs_->isSelected(id)) return;
    if (id == kWithdrawTab) return showWithdrawTab();
    showTab(PaymentType{id});
}

void PaymentLayer::showFirstTab() {
    for (const PaymentType type : {PaymentType::Platform, PaymentType::Card, PaymentType::Sms}) {
        if (std::ranges::find(kTabs, idOf(type), &Tab::id)->isEnabled()) return showTab(type);
    }
}

void PaymentLayer::showTab(PaymentType type) {
    tabs_->select(idOf(type));
    if (!list_) list_ = add<PaymentList>();
    if (withdrawPage_) withdrawPage_->setVisible(false);
    list_->setVisible(true);
    list_->setData(type);
}

void PaymentLayer::showWithdrawTab() {
    tabs_->select(kWithdrawTab);
    if (!withdrawPage_) withdrawPage_ = add<WithdrawPage>();
    if (list_) list_->setVisible(false);
    withdrawPage_->setVisible(true);
}

}  // namespace kovrane

#include "popups/rankings/TopLayer.h"

#include "model/OGame.h"
#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{46};

constexpr int kByMoney = 1;
constexpr PathId kMoneyTab{168};
constexpr PathId kMoneyTabSelected{169};
constexpr int kByLevel = 2;
constexpr PathId kLevelTab{166};
constexpr PathId kLevelTabSelected{167};
constexpr Vec2 kTabsPosition{281, 335};
constexpr float kTabGap = 15;

}  // namespace

TopLayer::TopLayer() : PopupFrame(kBackground) {
    list_ = add<TopList>();
    createButtons();
}

void TopLayer::createButtons() {
    addCloseButton(Closing::SlideOut);
    tabs_ = add<TabBar>();
    const auto* first =
        tabs_->addTab(kByMoney, kMoneyTab, kMoneyTabSelected, kTabsPosition, {this, &TopLayer::onKind1Tab});
    tabs_->addTab(kByLevel, kLevelTab, kLevelTabSelected,
                  kTabsPosition + Vec2{first->getContentSize().width + kTabGap, 0},
                  {this, &TopLayer::onKind2Tab});
}

void TopLayer::showRanking(int kind, std::vector<OFrioend> players, int page) {
    pages_[kind] = {std::move(players), page};
    showStored(kind);
}

bool TopLayer::showStored(int kind) {
    const auto stored = pages_.find(kind);
    if (stored == pages_.end()) return false;
    tabs_->select(kind);
    list_->setData(kind, stored->second.players, stored->second.number);
    return true;
}

void TopLayer::onKind1Tab() {
    if (!showStored(kByMoney)) Ongvit::getInstance()->getRanking(kByMoney, GameType::None, 0);
}

void TopLayer::onKind2Tab() {
    if (!showStored(kByLevel)) Ongvit::getInstance()->getRanking(kByLevel, OGame::getInstance()->gameType, 0);
}

}  // namespace kovrane

#include "popups/shop/ShopLayer.h"

#include <algorithm>
#include <array>

#include "core/OState.h"
#include "model/OPlayerInfo.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{45};
constexpr Vec2 kListPosition{163, 49};

struct TabLook {
    int typeId;
    PathId normal;
    PathId selected;
};
constexpr std::array<TabLook, 5> kTabLooks{{
    {1, PathId{159}, PathId{158}},
    {2, PathId{161}, PathId{160}},
    {3, PathId{163}, PathId{162}},
    {OShopType::kCashOut, PathId{165}, PathId{164}},
    {OShopType::kOrders, PathId{1037}, PathId{1036}},
}};
constexpr Vec2 kTabColumnTop{42, 387};
constexpr float kTabPitch = 48;

bool isOpenToUser(const OShopType& type) {
    if (type.typeId != OShopType::kOrders) return true;
    const OState& state = *OState::getInstance();
    return state.shopType5Enabled &&
           Utils::getLevelFromList(OPlayerInfo::getInstance()->paymentScore) >= state.shopType5MinLevel;
}

}  // namespace

ShopLayer::ShopLayer() : PopupFrame(kBackground) {
    list_ = add<ShopList>();
    list_->setPosition(kListPosition);
    addCloseButton(Closing::GoBack);
    buildTypeTabs();
}

void ShopLayer::buildTypeTabs() {
    tabs_ = add<TabBar>();
    Vec2 position = kTabColumnTop;
    for (const OShopType& type : Ongvit::getInstance()->shopTypes) {
        if (!isOpenToUser(type)) continue;
        position.y -= kTabPitch;
        const auto look = std::ranges::find(kTabLooks, type.typeId, &TabLook::typeId);
        if (look == kTabLooks.end()) continue;
        tabs_->addTab(type.typeId, look->normal, look->selected, position,
                      {this, [this, typeId = type.typeId] { onTab(typeId); }});
    }
}

// A page whose articles are still on their way stays empty until their arrival selects it again.
void ShopLayer::onTab(int typeId) {
    const OShopType* type = Ongvit::getInstance()->findShopType(typeId);
    if (type && !type->items && typeId != OShopType::kCashOut) Ongvit::getInstance()->getShopItems(typeId);
    selectShopType(typeId);
}

void ShopLayer::selectShopType(int typeId) {
    const OShopType* type = Ongvit::getInstance()->findShopType(typeId);
    if (!type || !isOpenToUser(*type)) return;
    tabs_->select(typeId);

    const bool isCashOut = typeId == OShopType::kCashOut;
    if (!isCashOut) list_->setData(*type);
    if (isCashOut && !cashOutForm_) cashOutForm_ = add<CashOutForm>();
    list_->setVisible(!isCashOut);
    if (cashOutForm_) cashOutForm_->setVisible(isCashOut);
}

}  // namespace kovrane

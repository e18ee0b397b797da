#include "app/CommercePopups.h"

#include "model/hosts/CommerceHost.h"
#include "popups/payment/PaymentLayer.h"
#include "popups/promotions/BonusLayer.h"
#include "popups/promotions/GiftCode.h"
#include "popups/promotions/OpenBeta.h"
#include "popups/shop/ShopLayer.h"
#include "ui/CurrentPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

// Answers the current popup, back on the screen, if it is of this class; otherwise a new one that slides in.
template <class Popup>
Popup* bringUp() {
    if (auto* current = CurrentPopup::get<Popup>()) {
        current->showOnScene();
        return current;
    }
    auto* popup = make<Popup>();
    popup->slideOverCurrent();
    return popup;
}

class CommercePopups : public CommerceHost {
public:
    void showPayment() override { bringUp<PaymentLayer>()->showFirstTab(); }
    void showShop(int typeId) override { bringUp<ShopLayer>()->selectShopType(typeId); }
    void showDailyBonus() override { make<BonusLayer>()->slide(true); }

    void onBonusClaimed() override {
        if (auto* popup = CurrentPopup::get<BonusLayer>()) popup->updateFromLogin();
    }

    void openGiftCode() override { make<GiftCode>()->show(true); }
    void openAnnouncement() override { rootLayer()->addChild(make<OpenBeta>(), zorder::kPopup); }
};

}  // namespace

void installCommercePopups() {
    CommerceHost::install<CommercePopups>();
}

}  // namespace kovrane

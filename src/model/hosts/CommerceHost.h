#pragma once

#include "core/Seam.h"

namespace kovrane {

// The popups of payment, shop, daily bonus, gift code and announcement. They take their lists from Ongvit.
// Buttons go through Ongvit::openPayment and Ongvit::openShop, which first fetch the lists that are missing.
class CommerceHost : public Seam<CommerceHost> {
public:
    // Shows the first tab that the configuration allows, in the current payment popup or in a new one.
    virtual void showPayment() {}
    // Shows one of the shop types, in the current shop popup or in a new one.
    virtual void showShop(int /*typeId*/) {}
    // Slides a new daily bonus popup in.
    virtual void showDailyBonus() {}
    // The bonus was paid: a current daily bonus popup lays its cells out again.
    virtual void onBonusClaimed() {}

    virtual void openGiftCode() {}
    // Shows the configured announcement picture after a login.
    virtual void openAnnouncement() {}
};

}  // namespace kovrane

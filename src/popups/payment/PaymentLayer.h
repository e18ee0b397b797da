#pragma once

#include "model/records/Payments.h"
#include "popups/common/PopupFrame.h"
#include "popups/common/TabBar.h"
#include "popups/payment/PaymentList.h"
#include "popups/payment/WithdrawPage.h"

namespace kovrane {

// The popup in which the user tops up: a tab for each way of paying that the configuration allows, and one
// for withdrawals. Its two pages are built when first shown, and keep what was typed into them.
class PaymentLayer : public PopupFrame {
public:
    PaymentLayer();

    // Shows the platform, card or SMS page, whichever is allowed first. Without any of them nothing changes.
    void showFirstTab();
    // Fills the page anew, also when it is shown already.
    void showTab(PaymentType type);
    void showWithdrawTab();

private:
    void createButtons();
    void addBonusBadge(const engine::Node& tab);
    void onTab(int id);

    RefPtr<TabBar> tabs_;
    RefPtr<PaymentList> list_;
    RefPtr<WithdrawPage> withdrawPage_;
};

}  // namespace kovrane

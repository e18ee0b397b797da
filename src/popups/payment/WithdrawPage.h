#pragma once

#include <string>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "popups/payment/BankList.h"
#include "ui/ButtonBase.h"
#include "ui/KeyScope.h"

namespace kovrane {

// The withdraw tab of the payment popup. It checks a bank and an amount, but the protocol has no request for
// them: money is paid out through the shop.
class WithdrawPage : public engine::Node {
public:
    WithdrawPage();

    void onText(int field, const std::string& text) override;

private:
    void toggleBankList();
    void selectBank(const OBank& bank);
    void checkWithdraw();

    // 0 until a bank is chosen.
    int bankId_ = 0;
    RefPtr<engine::EditBox> amountBox_;
    RefPtr<engine::Label> bankLabel_;
    // Holds the list of banks.
    RefPtr<LayerOption> dropDown_;
    // Return clicks the button that sends the form.
    KeyScope keys_{*this};
};

}  // namespace kovrane

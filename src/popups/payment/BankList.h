#pragma once

#include <vector>

#include "engine/Label.h"
#include "model/records/Payments.h"
#include "popups/common/SelectableRow.h"

namespace kovrane {

// The drop-down list of banks on the withdraw tab.
class BankList : public OList {
public:
    using Handler = Callback<const OBank&>;

    // A bank's name, which lights up under a touch.
    class BankItem : public SelectableRow {
    public:
        explicit BankItem(OBank bank);

        const OBank& getBank() const { return bank_; }

    private:
        void updateLook() override;

        OBank bank_;
        RefPtr<engine::Label> name_;
    };

    // As wide as the bank box of the withdraw tab, which it opens under.
    static constexpr Size kSize{294, 164};

    BankList(const std::vector<OBank>& banks, Handler onChoice);

private:
    void onBankClick(ActionTouch* touch);

    Handler onChoice_;
};

}  // namespace kovrane

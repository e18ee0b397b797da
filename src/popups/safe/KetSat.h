#pragma once

#include "model/OPlayerInfo.h"
#include "popups/common/PopupFrame.h"

namespace kovrane {

// The money safe: moves an amount between the user's first balance and the safe, and then removes itself.
class KetSat : public PopupFrame {
public:
    KetSat();

    void deposit();
    void withdraw();

private:
    void addBalance(int amount, Vec2 position);
    void addFeeNotice();
    void transfer(OPlayerInfo::SafeTransfer direction, int available);

    RefPtr<engine::EditBox> amountBox_;
};

}  // namespace kovrane

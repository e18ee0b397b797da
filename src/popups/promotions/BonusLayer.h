#pragma once

#include "model/records/Rewards.h"
#include "popups/common/PopupFrame.h"
#include "ui/OList.h"

namespace kovrane {

// The cells of the daily bonus, two to a column.
class BonusList : public OList {
public:
    class BonusListItem : public OListItem {
    public:
        explicit BonusListItem(const ODailyBonus& bonus);
    };

    BonusList();

    // Lays out the bonuses that the server last sent. It does not ask for an empty list again: the answer
    // would open another popup, which would ask in its turn.
    void build();
};

// Offers the daily bonus.
class BonusLayer : public PopupFrame {
public:
    BonusLayer();

    void updateFromLogin() { list_->build(); }
    void claim();

private:
    RefPtr<BonusList> list_;
};

}  // namespace kovrane

#pragma once

#include "popups/common/PopupFrame.h"
#include "popups/common/TabBar.h"
#include "popups/shop/CashOutForm.h"
#include "popups/shop/ShopList.h"

namespace kovrane {

// The shop: a column of tabs, one for each shop type, beside the page of the selected one. The tabs know
// their types by id, because the server may replace the list at any time.
class ShopLayer : public PopupFrame {
public:
    ShopLayer();

    // Does nothing for a type that the server has not listed, or that is closed to the user.
    void selectShopType(int typeId);

private:
    void buildTypeTabs();
    void onTab(int typeId);

    RefPtr<ShopList> list_;
    RefPtr<TabBar> tabs_;
    // Built when it is first shown.
    RefPtr<CashOutForm> cashOutForm_;
};

}  // namespace kovrane

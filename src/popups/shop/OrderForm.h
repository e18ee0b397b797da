#pragma once

#include <vector>

#include "core/Types.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "model/records/Shop.h"
#include "ui/KeyScope.h"

namespace kovrane {

// Orders an article for delivery: two texts and a chooser, beside the price list. The server does all the
// checking.
class OrderForm : public engine::Node {
public:
    explicit OrderForm(std::vector<OShopItem> articles);

private:
    void nextOrderItem();
    void submitOrder();

    std::vector<OShopItem> articles_;
    std::size_t chosen_ = 0;
    RefPtr<engine::EditBox> firstBox_;
    RefPtr<engine::EditBox> secondBox_;
    RefPtr<engine::Label> articleLabel_;
    // Return clicks the button that sends the form.
    KeyScope keys_{*this};
};

}  // namespace kovrane

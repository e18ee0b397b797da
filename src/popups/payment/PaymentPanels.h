#pragma once

#include <vector>

#include "core/Types.h"
#include "engine/Node.h"
#include "model/records/Payments.h"

// The parts of the payment pages that are only read. Left at the popup's origin, they place themselves.
namespace kovrane {

// In the order in which the server sent them.
std::vector<OPaymentPromotion> promotionsOf(PaymentType type);

// The texts of a type's promotions, two to a line.
class PromotionPanel : public engine::Node {
public:
    explicit PromotionPanel(PaymentType type);
};

// How to pay by transfer, and what each amount gives.
class InformationPanel : public engine::Node {
public:
    InformationPanel();

    static void showInfoMessage();

private:
    void addInstructions();
};

}  // namespace kovrane

#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Types.h"
#include "engine/EditBox.h"
#include "model/records/Payments.h"
#include "ui/KeyScope.h"

namespace kovrane {

// The page of the shop that pays the second balance out to a bank account or an e-wallet. It remembers what
// was last submitted for each of the two.
class CashOutForm : public engine::Node {
public:
    enum Box { kBankName, kBankAccount, kAccountNumber, kPhoneNumber, kEmail, kAmount, kBoxCount };

    CashOutForm();

    void onText(int field, const std::string& text) override;

private:
    void nextBankType();
    void layOut();
    void submitCashOut();
    void sendCashOut(const CashOut& request);
    // Shows the first reason to refuse the request, or else saves the fields and answers true.
    bool checkAndSave(const CashOut& request);
    void clearCashOutFields();

    // None while the server has listed no destination.
    std::optional<OBankType> destination_;
    std::size_t nextDestination_ = 0;
    // Holds all that changes with the destination, apart from the boxes.
    RefPtr<engine::Node> captions_;
    std::array<RefPtr<engine::EditBox>, kBoxCount> boxes_;
    // Return clicks the button that sends the form.
    KeyScope keys_{*this};
};

}  // namespace kovrane

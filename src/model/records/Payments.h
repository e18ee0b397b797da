#pragma once

#include <string>

namespace kovrane {

class DantaInChim;

// The page of the payment popup that an option or a promotion belongs to.
enum class PaymentType { None = 0, Sms = 1, Card = 2, Platform = 3, Information = 4 };

// A way to top up.
struct OPayment {
    int optionId = 0;
    PaymentType type = PaymentType::None;
    int amount = 0;
    std::string title;
    // A photo id, or -1 for no logo.
    double logoId = 0;
    std::string platformText;
    bool available = false;

    void read(DantaInChim& message);
};

// Paying `amount` in one way gives `value` of the first balance.
struct OPaymentPromotion {
    PaymentType type = PaymentType::None;
    int amount = 0;
    int value = 0;
    std::string text;

    void read(DantaInChim& message);
};

// A kind of cash-out destination: type 1 is a bank account, every other an e-wallet.
struct OBankType {
    int typeId = 0;
    std::string name;

    void read(DantaInChim& message);
};

// A bank offered by the withdraw tab.
struct OBank {
    int bankId = -1;
    std::string name;

    void read(DantaInChim& message);
};

// The contents of the cash-out form.
struct CashOut {
    OBankType destination;
    std::string bankName;
    std::string email;
    std::string bankAccount;
    std::string accountNumber;
    std::string phoneNumber;
    int amount = 0;
};

}  // namespace kovrane

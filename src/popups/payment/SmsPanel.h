#pragma once

#include "core/Types.h"
#include "engine/EditBox.h"

namespace kovrane {

// Asks for the mobile operator that is to charge a payment by text message.
class SmsPanel : public engine::Node {
public:
    SmsPanel();

    void showFor(int amount);
    void hideSmsPanel() { setVisible(false); }

private:
    void nextTelco();
    void sendSms();

    int amount_ = 0;
    int telco_ = 0;
    RefPtr<engine::EditBox> telcoField_;
};

}  // namespace kovrane

#pragma once

#include "model/records/Payments.h"
#include "popups/common/SelectableRow.h"
#include "popups/payment/CardForm.h"
#include "popups/payment/SmsPanel.h"

namespace kovrane {

// The page of the payment popup: a strip of the options of one type, with the panel or the form that they
// need.
class PaymentList : public OList {
public:
    // An option in the strip, tinted while it is chosen or pressed.
    class PaymentItem : public SelectableRow {
    public:
        explicit PaymentItem(OPayment option);

        const OPayment& getOption() const { return option_; }

    private:
        void buildOffer();
        void showLogo(engine::Sprite* logo);
        void updateLook() override;

        OPayment option_;
        RefPtr<engine::Node> picture_;
    };

    PaymentList();

    // Chooses the first option as if it had been clicked.
    void setData(PaymentType type);

private:
    void addOptions(PaymentType type);
    void onItemClicked(ActionTouch* touch);
    void choose(PaymentItem& row);

    RefPtr<engine::Node> panel_;
    RefPtr<CardForm> cardForm_;
    RefPtr<SmsPanel> smsPanel_;
};

}  // namespace kovrane

#include "model/records/Payments.h"

#include "core/DantaInChim.h"
#include "core/RText.h"
#include "utils/Strings.h"

namespace kovrane {

void OPayment::read(DantaInChim& message) {
    optionId = message.readInt();
    type = PaymentType{message.readByte()};
    amount = message.readInt();
    title = message.readString();
    logoId = message.readDouble();
    message.readString();
    platformText = message.readString();
    available = message.readFlag();
}

void OPaymentPromotion::read(DantaInChim& message) {
    // The server words its promotions with this unit, whatever the text table calls the money.
    constexpr std::string_view kServerUnit = "Xu";
    type = PaymentType{message.readByte()};
    amount = message.readInt();
    value = message.readInt();
    text = Utils::replaceAll(message.readString(), kServerUnit, getText(TextId::MoneyUnit));
}

void OBankType::read(DantaInChim& message) {
    typeId = message.readInt();
    name = message.readString();
}

void OBank::read(DantaInChim& message) {
    bankId = message.readInt();
    name = message.readString();
    message.readFloat();
}

}  // namespace kovrane

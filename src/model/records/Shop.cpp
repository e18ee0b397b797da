#include "model/records/Shop.h"

#include "model/records/RecordReader.h"

namespace kovrane {

void OShopItem::read(DantaInChim& message) {
    itemId = message.readInt();
    kind = message.readByte();
    name = message.readString();
    message.readString();  // A description; the shop shows pictures only.
    price = message.readInt();
    price2 = message.readInt();
    minBalance = message.readInt();
    skipInts(message, 1);
    requiredPayment = message.readInt();
    imageId = message.readDouble();
}

void OShopType::read(DantaInChim& message) {
    typeId = message.readByte();
    name = message.readString();
    message.readDouble();
}

void OShopUserItem::read(DantaInChim& message) {
    itemId = message.readInt();
    kind = message.readByte();
    name = message.readString();
    message.readString();
    message.readDouble();
    count = message.readInt();
}

}  // namespace kovrane

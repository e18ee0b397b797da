#include "model/records/Rewards.h"

#include "model/records/RecordReader.h"

namespace kovrane {

void ODailyBonus::read(DantaInChim& message) {
    day = message.readInt();
    message.readDouble();
    message.readDouble();
    message.readString();
    bonusNumber = message.readInt();
    message.readByte();
}

void LevelRange::read(DantaInChim& message) {
    skipInts(message, 1);
    level = message.readInt();
    message.readString();  // The level's name.
    minimum = message.readInt();
    maximum = message.readInt();
    skipInts(message, 1);
}

}  // namespace kovrane

#pragma once

#include <memory>
#include <vector>

#include "core/DantaInChim.h"

namespace kovrane {

template <class Record>
Record readRecord(DantaInChim& message) {
    Record record;
    record.read(message);
    return record;
}

// Stops where the message ends, which `ranShort` then tells.
template <class Record>
std::vector<Record> readRecords(DantaInChim& message, int count) {
    return message.readList(count, readRecord<Record>);
}

// For records that rows keep after their list was replaced.
template <class Record>
std::vector<std::shared_ptr<Record>> readSharedRecords(DantaInChim& message, int count) {
    return message.readList(count,
                            [](DantaInChim& in) { return std::make_shared<Record>(readRecord<Record>(in)); });
}

// Passes over integers that the client has no use for.
inline void skipInts(DantaInChim& message, int count) {
    for (int i = 0; i < count && !message.ranShort(); ++i) message.readInt();
}

}  // namespace kovrane

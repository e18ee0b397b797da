#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Data.h"

namespace kovrane {

// A received message, read field by field from its front. Integers are big-endian. A number that is not all
// there reads as -1 and consumes nothing; a string that is not all there throws std::out_of_range.
class DantaInChim {
public:
    DantaInChim() = default;
    explicit DantaInChim(engine::Data bytes) : bytes_(std::move(bytes)) {}
    explicit DantaInChim(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

    int getRemaining() const { return static_cast<int>(bytes_.size() - position_); }
    // Whether any read so far found too few bytes, which tells a missing field from one that holds -1.
    bool ranShort() const { return ranShort_; }

    std::int8_t readByte() { return static_cast<std::int8_t>(readInteger(1)); }
    std::uint8_t readUnsignedByte() { return static_cast<std::uint8_t>(readInteger(1)); }
    // A byte that is 1 for yes.
    bool readFlag() { return readByte() == 1; }
    std::int16_t readShort() { return static_cast<std::int16_t>(readInteger(2)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readInteger(4)); }
    std::string readString() { return std::string(readText()); }
    // readString without the copy: it stays valid until the message changes.
    std::string_view readText();
    // A string that holds a decimal number; 0 when it holds none.
    double readDouble();
    // Four bytes of decimal text.
    float readFloat();
    // Nothing when the count is negative or more than remains.
    engine::Data readBytes(int count);
    // A 16-bit count and that many bytes.
    engine::Data readBlock() { return readBytes(readShort()); }

    // Reads up to `count` items with `readItem(message)`. It stops where the message ends and drops an item
    // that was cut off, so a forged count costs neither time nor memory.
    template <class ReadItem>
    auto readList(int count, ReadItem readItem) {
        std::vector<std::invoke_result_t<ReadItem&, DantaInChim&>> items;
        for (int i = 0; i < count && require(1); ++i) {
            auto item = std::invoke(readItem, *this);
            if (ranShort_) break;
            items.push_back(std::move(item));
        }
        return items;
    }

    void markPosition() { mark_ = position_; }
    // Moves the mark too. Going back forgets that a read ran short.
    void seek(int position);
    void rewindToMark() { seek(static_cast<int>(mark_)); }

    void append(std::span<const std::uint8_t> bytes);
    // Starts afresh once everything has been read.
    void compact();

private:
    // Whether that many bytes remain; notes a short read when they do not.
    bool require(int count);
    std::uint32_t readInteger(int width);
    std::string_view takeText(int length);

    engine::Data bytes_;
    std::size_t position_ = 0;
    std::size_t mark_ = 0;
    bool ranShort_ = false;
};

}  // namespace kovrane

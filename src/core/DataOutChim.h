#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/Data.h"

namespace kovrane {

// An integer, a flag or an enumerator together with the number of bytes that it takes on the wire.
template <int Width>
struct IntegerField {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr explicit IntegerField(T value) : value(static_cast<std::int32_t>(value)) {}

    std::int32_t value;
};

using Byte = IntegerField<1>;
using Int16 = IntegerField<2>;
using Int32 = IntegerField<4>;

// A whole number that travels as a string of its digits.
struct NumberText {
    double value;
};

// Bytes with no length in front.
struct RawBytes {
    std::span<const std::uint8_t> bytes;
};

// Collects the fields of one outgoing payload. Integers are big-endian.
class DataOutChim {
public:
    // DataOutChim::of(Byte{kind}, Int32{id}, name). Another payload counts as its raw bytes.
    template <class... Fields>
    static DataOutChim of(const Fields&... fields) {
        DataOutChim payload;
        payload.write(fields...);
        return payload;
    }

    template <class... Fields>
    DataOutChim& write(const Fields&... fields) {
        (writeField(fields), ...);
        return *this;
    }

    void writeByte(int value) { writeInteger(value, 1); }
    void writeShort(int value) { writeInteger(value, 2); }
    void writeInt(int value) { writeInteger(value, 4); }
    // Throws std::length_error, having written nothing, when 16 bits cannot hold the length.
    void writeString(std::string_view text);
    // The digits of the integer part; "0" for zero and below.
    void writeDouble(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);

    const engine::Data& getBytes() const { return bytes_; }
    int getLength() const { return static_cast<int>(bytes_.size()); }

    bool operator==(const DataOutChim&) const = default;

private:
    template <int Width>
    void writeField(IntegerField<Width> field) {
        writeInteger(field.value, Width);
    }
    void writeField(std::string_view text) { writeString(text); }
    void writeField(NumberText number) { writeDouble(number.value); }
    void writeField(RawBytes raw) { writeBytes(raw.bytes); }
    void writeField(const DataOutChim& payload) { writeBytes(payload.bytes_); }
    void writeInteger(std::int32_t value, int width);

    engine::Data bytes_;
};

}  // namespace kovrane

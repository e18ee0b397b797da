#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The stand-in shares no encoding with the client, so that a mistake on one side cannot cancel out.
namespace standin {

using Bytes = std::vector<std::uint8_t>;

// A command id, given as a number or as a value of any enum, the client's included.
struct CommandId {
    constexpr CommandId(int id) : value(id) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr CommandId(Enum id) : value(static_cast<int>(id)) {}

    auto operator<=>(const CommandId&) const = default;

    int value;
};

// Builds a payload field by field: Writer().byte(1).string("name"). Integers are big-endian.
class Writer {
public:
    // Most payloads fit in this many bytes, which then need one allocation.
    static constexpr std::size_t kTypicalSize = 256;

    Writer() : Writer(kTypicalSize) {}
    // Room for this many bytes, for a payload whose size is known roughly.
    explicit Writer(std::size_t capacity) { bytes_.reserve(capacity); }

    Writer& byte(int value);
    Writer& int16(int value);
    Writer& int32(std::int64_t value);
    // A 16-bit length, then the text.
    Writer& string(std::string_view text);
    // A whole number as a string of decimal digits.
    Writer& number(std::int64_t value);
    // A 16-bit length, then the bytes.
    Writer& block(const Bytes& bytes);
    Writer& raw(const Bytes& bytes);
    // Stands for a run of fields that are all zero or empty.
    Writer& zeros(std::size_t count);

    const Bytes& bytes() const { return bytes_; }
    operator Bytes() const& { return bytes_; }
    operator Bytes() && { return std::move(bytes_); }

private:
    Bytes bytes_;
};

// Reads a payload field by field. Integers are signed. Reading past the end throws std::out_of_range.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(std::move(bytes)) {}

    int byte();
    int int16();
    int int32();
    std::string string();
    std::int64_t number();
    Bytes block();
    Bytes raw(std::size_t count);
    Bytes rest() { return raw(remaining()); }

    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::uint32_t bigEndian(std::size_t width);

    Bytes bytes_;
    std::size_t position_ = 0;
};

// One frame that the client sent.
struct Request {
    int id = 0;
    int echo = 0;
    Bytes payload;

    Reader reader() const { return Reader(payload); }
};

// Takes the first whole request off the front of the client's byte stream. Throws std::length_error when its
// length is one that no request has.
std::optional<Request> takeRequest(Bytes& incoming);

// A whole frame from server to client.
Bytes serverFrame(CommandId id, const Bytes& payload = {}, int echo = 0);

}  // namespace standin

#include "standin/Wire.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace standin {

namespace {
constexpr int kServerHeaderSize = 14;
constexpr int kLengthSize = 4;
constexpr int kRequestHeaderSize = 16;
constexpr int kUnusedHeaderBytes = 6;
constexpr int kLargestRequest = 1 << 20;
}  // namespace

Writer& Writer::byte(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

Writer& Writer::int16(int value) {
    const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(value >> 8),
                                            static_cast<std::uint8_t>(value)};
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Writer& Writer::int32(std::int64_t value) {
    return int16(static_cast<int>(value >> 16)).int16(static_cast<int>(value));
}

Writer& Writer::string(std::string_view text) {
    int16(static_cast<int>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

Writer& Writer::number(std::int64_t value) {
    return string(std::to_string(value));
}

Writer& Writer::block(const Bytes& bytes) {
    return int16(static_cast<int>(bytes.size())).raw(bytes);
}

Writer& Writer::raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Writer& Writer::zeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
}

int Reader::byte() {
    return static_cast<std::int8_t>(bigEndian(1));
}

int Reader::int16() {
    return static_cast<std::int16_t>(bigEndian(2));
}

int Reader::int32() {
    return static_cast<std::int32_t>(bigEndian(4));
}

std::string Reader::string() {
    const Bytes text = block();
    return {text.begin(), text.end()};
}

std::int64_t Reader::number() {
    return std::strtoll(string().c_str(), nullptr, 10);
}

Bytes Reader::block() {
    return raw(bigEndian(2));
}

Bytes Reader::raw(std::size_t count) {
    if (count > remaining()) throw std::out_of_range("the payload ends too early");
    const auto taken = std::span(bytes_).subspan(position_, count);
    position_ += count;
    return {taken.begin(), taken.end()};
}

std::uint32_t Reader::bigEndian(std::size_t width) {
    std::uint32_t value = 0;
    for (const std::uint8_t part : raw(width)) value = value << 8 | part;
    return value;
}

std::optional<Request> takeRequest(Bytes& incoming) {
    if (std::ssize(incoming) < kLengthSize) return std::nullopt;
    Reader frame(incoming);
    const int length = frame.int32();
    if (length < kRequestHeaderSize || length > kLargestRequest) {
        throw std::length_error("a request of " + std::to_string(length) + " bytes");
    }
    if (std::ssize(incoming) < length) return std::nullopt;

    Request request{.id = frame.int16(), .echo = frame.int32()};
    frame.raw(kUnusedHeaderBytes);
    request.payload = frame.raw(length - kRequestHeaderSize);
    incoming = frame.rest();
    return request;
}

Bytes serverFrame(CommandId id, const Bytes& payload, int echo) {
    Writer frame(kServerHeaderSize + payload.size());
    frame.int32(kServerHeaderSize + std::ssize(payload)).int16(id.value).int32(echo).int32(0).raw(payload);
    // Returned by name, the frame is moved out; the reference that ends a chain of fields would be copied.
    return frame;
}

}  // namespace standin

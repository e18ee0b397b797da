#include "core/FrameCutter.h"

#include <limits>

namespace kovrane {
namespace {

constexpr std::size_t kLengthBytes = 4;
// The length is a signed field, so anything above this is negative.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

}  // namespace

void FrameCutter::append(std::span<const std::uint8_t> bytes) {
    if (broken_) return;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<engine::Data> FrameCutter::next() {
    while (buffer_.size() - taken_ >= kLengthBytes) {
        const auto unread = std::span(buffer_).subspan(taken_);
        std::size_t length = 0;
        for (const std::uint8_t byte : unread.first(kLengthBytes)) length = length << 8 | byte;
        broken_ = length < kLengthBytes || length > kMaxLength;
        if (broken_ || unread.size() < length) break;

        taken_ += length;
        const auto message = unread.first(length).subspan(kLengthBytes);
        if (!message.empty()) return engine::Data(message.begin(), message.end());
    }
    return std::nullopt;
}

}  // namespace kovrane

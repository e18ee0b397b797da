#include "core/DantaInChim.h"

#include <algorithm>
#include <stdexcept>

#include "utils/Strings.h"

namespace kovrane {

std::string_view DantaInChim::readText() {
    const std::size_t start = position_;
    const int length = readShort();
    if (length >= 0 && require(length)) return takeText(length);
    position_ = start;
    ranShort_ = true;
    throw std::out_of_range("The message ends inside a string");
}

double DantaInChim::readDouble() {
    return Utils::stringToDouble(readText());
}

float DantaInChim::readFloat() {
    constexpr int kLength = 4;
    return require(kLength) ? static_cast<float>(Utils::stringToDouble(takeText(kLength))) : -1.0f;
}

engine::Data DantaInChim::readBytes(int count) {
    if (count < 0 || !require(count)) return {};
    const auto bytes = std::span(bytes_).subspan(position_, count);
    position_ += count;
    return {bytes.begin(), bytes.end()};
}

void DantaInChim::seek(int position) {
    mark_ = position_ = std::clamp(position, 0, static_cast<int>(bytes_.size()));
    ranShort_ = false;
}

void DantaInChim::append(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void DantaInChim::compact() {
    if (getRemaining() == 0) *this = {};
}

bool DantaInChim::require(int count) {
    if (count <= getRemaining()) return true;
    ranShort_ = true;
    return false;
}

std::uint32_t DantaInChim::readInteger(int width) {
    if (!require(width)) return ~0u;
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | bytes_[position_++];
    return value;
}

std::string_view DantaInChim::takeText(int length) {
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
}

}  // namespace kovrane

#include "core/DataOutChim.h"

#include <limits>
#include <stdexcept>

#include "utils/Format.h"

namespace kovrane {

void DataOutChim::writeString(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("The string is too long for a message");
    }
    writeShort(static_cast<int>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void DataOutChim::writeDouble(double value) {
    writeString(Utils::doubleToDigits(value));
}

void DataOutChim::writeBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void DataOutChim::writeInteger(std::int32_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

}  // namespace kovrane

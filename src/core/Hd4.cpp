#include "core/Hd4.h"

#include <bit>
#include <cmath>
#include <ostream>

namespace kovrane {
namespace {

constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t sineConstant(int step) {
    return static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
}

// What a step makes of three state words, and which word of the block it adds.
struct Mix {
    std::uint32_t value;
    int word;
};

Mix mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / kStepsPerRound) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(d & b) | (~d & c), (5 * step + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
        default: return {c ^ (b | ~d), 7 * step % 16};
    }
}

}  // namespace

Hd4::Hd4(std::string_view text) {
    update(text);
    finalize();
}

void Hd4::update(std::string_view bytes) {
    if (finished_) return;
    for (const char byte : bytes) {
        block_[byteCount_++ % kBlockSize] = static_cast<std::uint8_t>(byte);
        if (byteCount_ % kBlockSize == 0) transformBlock();
    }
}

Hd4& Hd4::finalize() {
    const std::uint64_t bitCount = byteCount_ * 8;
    std::string tail = "\x80";
    while ((byteCount_ + tail.size() + sizeof bitCount) % kBlockSize != 0) tail += '\0';
    for (int shift = 0; shift < 64; shift += 8) tail += static_cast<char>(bitCount >> shift);
    update(tail);
    block_ = {};
    finished_ = true;
    return *this;
}

std::string Hd4::hexDigest() const {
    constexpr std::string_view kDigits = "0123456789abcdef";
    if (!finished_) return {};
    std::string hex;
    for (const std::uint32_t word : state_) {
        for (int shift = 0; shift < 32; shift += 8) {
            hex += kDigits[word >> (shift + 4) & 0xF];
            hex += kDigits[word >> shift & 0xF];
        }
    }
    return hex;
}

void Hd4::transformBlock() {
    std::array<std::uint32_t, kBlockSize / 4> words{};
    for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= std::uint32_t{block_[i]} << i % 4 * 8;

    auto [a, b, c, d] = state_;
    for (int step = 0; step < kSteps; ++step) {
        const Mix mixed = mix(step, b, c, d);
        const std::uint32_t sum = a + mixed.value + sineConstant(step) + words[mixed.word];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::ostream& operator<<(std::ostream& stream, const Hd4& hasher) {
    return stream << hasher.hexDigest();
}

std::string md5Hex(std::string_view text) {
    return Hd4(text).hexDigest();
}

}  // namespace kovrane

#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kovrane {

// MD5 (RFC 1321), the form in which the server expects passwords.
class Hd4 {
public:
    Hd4() = default;
    // Hashes the text and finishes.
    explicit Hd4(std::string_view text);

    void init() { *this = {}; }
    void update(std::string_view bytes);
    Hd4& finalize();
    // 32 lower-case hexadecimal digits; empty until finalize has run.
    std::string hexDigest() const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void transformBlock();

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, kBlockSize> block_{};
    std::uint64_t byteCount_ = 0;
    bool finished_ = false;
};

std::ostream& operator<<(std::ostream& stream, const Hd4& hasher);

std::string md5Hex(std::string_view text);

}  // namespace kovrane

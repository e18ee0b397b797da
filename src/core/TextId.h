#pragma once

namespace kovrane {

// An index into the server's text table. Only ids with several users are named here.
enum class TextId : int {
    Empty = 0,
    Space = 1,
    Colon = 2,
    Comma = 3,
    Period = 4,
    Ellipsis = 5,
    Asterisk = 6,
    Semicolon = 7,
    Dash = 8,
    CurrencyUnit = 11,
};

constexpr TextId operator+(TextId first, int offset) {
    return TextId{static_cast<int>(first) + offset};
}

}  // namespace kovrane

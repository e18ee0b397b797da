#pragma once

#include <string>
#include <string_view>

#include "core/RText.h"

namespace kovrane {

inline void appendText(std::string& text, TextId id) {
    text += getText(id);
}

inline void appendText(std::string& text, std::string_view part) {
    text += part;
}

inline void appendText(std::string& text, int number) {
    text += std::to_string(number);
}

// Joins table texts, strings and decimal numbers with nothing between them: composeText(kYouWon, 3, kRounds).
template <class... Parts>
std::string composeText(const Parts&... parts) {
    std::string text;
    (appendText(text, parts), ...);
    return text;
}

}  // namespace kovrane

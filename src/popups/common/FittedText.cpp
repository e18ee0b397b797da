#include "popups/common/FittedText.h"

#include <algorithm>

#include "utils/Strings.h"

namespace kovrane {

void setFittedText(engine::Label& label, const std::string& text, float width) {
    constexpr float kSmallestScale = 0.7f;
    // More than any place has room for, so that a huge text is not measured over and over.
    constexpr std::size_t kMostBytes = 96;
    constexpr std::size_t kFewestBytes = 2;

    for (std::size_t bytes = std::min(text.size(), kMostBytes);; --bytes) {
        label.setString(Utils::shortenName(text, bytes));
        if (bytes <= kFewestBytes || label.getContentSize().width * kSmallestScale <= width) break;
    }
    label.setScale(width / std::max(width, label.getContentSize().width));
}

}  // namespace kovrane

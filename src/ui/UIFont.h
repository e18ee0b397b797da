#pragma once

#include <string>
#include <string_view>

#include "core/RFonts.h"
#include "core/Types.h"

namespace kovrane {

// A font file at one size.
struct UIFont {
    // One of the shipped font files, which live as long as the program.
    std::string_view file = RFonts::kRegular;
    int size = RFonts::kSize;

    float getLineHeight() const;
};

namespace Utils {

// The size of a label of this text that does not wrap.
Size measureText(std::string_view text, std::string_view fontFile, float fontSize);
Size measureTextWithStyle(const UIFont& font, std::string_view text);
// The width of a text in which encodeEmoticons has replaced the codes.
float measureTextWithEmoticons(const UIFont& font, std::string_view markedText);

}  // namespace Utils
}  // namespace kovrane

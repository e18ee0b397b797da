#pragma once

namespace kovrane {

// The two shipped font files and the size of an ordinary label.
struct RFonts {
    static constexpr const char* kRegular = "utm_neo_san_intel.ttf";
    static constexpr const char* kBold = "utm_neo_san_intel_bold.ttf";
    static constexpr int kSize = 22;
};

}  // namespace kovrane

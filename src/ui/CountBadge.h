#pragma once

#include <string_view>

#include "core/RFonts.h"
#include "engine/Label.h"
#include "ui/ImageFile.h"

namespace kovrane {

// A number on a small icon, shown only while there is something to count. It starts hidden. Left at the
// origin of a screen, its two positions are the screen's.
class CountBadge : public engine::Node {
public:
    struct Look {
        ImageFile icon;
        Vec2 iconPosition;
        Vec2 iconAnchor = anchor::kCenter;
        // One of the shipped font files, which live as long as the program.
        std::string_view font = RFonts::kRegular;
        Color3B color = color::kWhite;
        int fontSize = RFonts::kSize;
        Vec2 labelPosition;
        Vec2 labelAnchor = anchor::kCenter;
    };

    explicit CountBadge(const Look& look);

    void setCount(int count);

private:
    float labelRoom_;
    RefPtr<engine::Label> label_;
};

}  // namespace kovrane

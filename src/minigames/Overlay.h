#pragma once

#include "ui/LayerPopup.h"
#include "ui/Placement.h"

namespace kovrane {

// Dims a mini game behind its own children. It starts hidden, and takes every touch while it is visible.
class Overlay : public LayerPopup {
public:
    Overlay() {
        addBackdrop(*this, kDimming);
        setVisible(false);
    }

private:
    static constexpr std::uint8_t kDimming = 80;
};

}  // namespace kovrane

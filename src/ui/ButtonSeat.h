#pragma once

#include "ui/StateButtons.h"

namespace kovrane {

// The button on a free seat: a picture that turns orange while pressed, under a bobbing arrow. It clicks
// without a sound, even while disabled.
class ButtonSeat : public OButtonColor {
public:
    static constexpr PathId kSeatImage{197};
    static constexpr PathId kArrowImage{387};

    ButtonSeat(engine::Sprite* background, engine::Sprite* arrow);
    static ButtonSeat* create(const ImageFile& background = kSeatImage, const ImageFile& arrow = kArrowImage);

    void onEnter() override;

private:
    void updateState() override;

    RefPtr<engine::Sprite> arrow_;
};

}  // namespace kovrane

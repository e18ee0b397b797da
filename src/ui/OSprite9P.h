#pragma once

#include "engine/Scale9Sprite.h"
#include "ui/ImageFile.h"

namespace kovrane {

// A frame of any size, stretched from a small picture whose corners keep their size. Where the size leaves no
// room between the corners, they meet and stick out at the top or on the right. Anchored at its centre.
class OSprite9P : public engine::Sprite {
public:
    // `insets` is the stretched centre rectangle, measured from the picture's top-left corner.
    OSprite9P(const ImageFile& image, const Rect& insets);
    static OSprite9P* create(const ImageFile& image, const Rect& insets) {
        return make<OSprite9P>(image, insets);
    }

    // Takes the size and answers the frame itself.
    OSprite9P* build(Size size);

    void setContentSize(Size size) override;
    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    RefPtr<engine::Scale9Sprite> slices_;
    Size corners_;
};

}  // namespace kovrane

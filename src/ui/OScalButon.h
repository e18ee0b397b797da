#pragma once

#include "ui/ImageFile.h"
#include "ui/LabelledButton.h"

namespace kovrane {

enum class PressStyle { Grow, Shrink };

// The everyday button: one picture that grows or shrinks while pressed. Disabled, it ignores touches.
class OScalButon : public LabelledButton {
public:
    struct Look {
        ImageFile image;
        // If given, the button alternates between the two pictures.
        ImageFile secondImage;
        // Scales the picture only; the clickable area keeps the picture's own size.
        float scale = 1;
        bool flipped = false;
        PressStyle pressStyle = PressStyle::Grow;
    };

    explicit OScalButon(Look look);
    static OScalButon* create(const ImageFile& image, const ImageFile& secondImage,
                              PressStyle style = PressStyle::Grow);
    static OScalButon* createWithImage(const ImageFile& image, PressStyle style = PressStyle::Grow);
    static OScalButon* createWithImageSized(const ImageFile& image, float scale, bool flipped,
                                            PressStyle style = PressStyle::Grow);

    // Shown from the next setEnabled(false) on.
    void setPathDisabled(ImageFile image) { disabledImage_ = std::move(image); }
    // Shows another picture until setEnabled(true) brings the normal one back.
    void setImage(const ImageFile& image);
    engine::Sprite* getImage() const { return image_; }
    // Like setLabel, but a new label is centred on this position.
    void setLabelAt(Caption caption, Vec2 position);

    void onEnter() override;

private:
    void updateState() override;
    void showPressed(bool pressed) override;
    void styleLabel(engine::Label& label) override;
    void animate(bool toPressed);
    void blinkStep(float delta);

    Look look_;
    ImageFile disabledImage_;
    RefPtr<engine::Sprite> image_;
    bool pressed_ = false;
    bool animating_ = false;
    bool secondImageIsNext_ = false;
};

}  // namespace kovrane

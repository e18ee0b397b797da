#pragma once

#include <array>

#include "ui/ImageFile.h"
#include "ui/LabelledButton.h"

namespace kovrane {

enum class ButtonState { Normal = 1, Selected = 2, Disabled = 3 };

// A button with a normal look and a second one, which it shows while pressed, selected or disabled. Disabling
// it changes only the look: it still clicks. A tab bar selects its current tab with `setState`.
class StateButton : public LabelledButton {
public:
    using LabelledButton::LabelledButton;

    void setState(ButtonState state);
    ButtonState getState() const { return state_; }

protected:
    // Adds one centred picture for each look. A null one leaves that look empty.
    void setFaces(engine::Node* normal, engine::Node* selected, engine::Node* disabled);
    virtual void showState(ButtonState state);

    void updateState() override;
    void showPressed(bool pressed) override;

private:
    ButtonState state_ = ButtonState::Normal;
    std::array<RefPtr<engine::Node>, 3> faces_;
};

// An invisible button.
class OButtonNone : public StateButton {
public:
    explicit OButtonNone(Size size) { setContentSize(size); }
    static OButtonNone* create(Size size) { return make<OButtonNone>(size); }
};

// Two nine-slice pictures stretched to a size.
class OButton : public StateButton {
public:
    OButton(const ImageFile& normal, const ImageFile& pressed, const Rect& insets, Size size);
    static OButton* create(const ImageFile& normal, const ImageFile& pressed, const Rect& insets, Size size) {
        return make<OButton>(normal, pressed, insets, size);
    }
};

// Two pictures, and the size of the first.
class OImageButton : public StateButton {
public:
    OImageButton(engine::Sprite* normal, engine::Sprite* pressed);
    static OImageButton* create(const ImageFile& normal, const ImageFile& pressed);
    // The left half of the strip is the normal picture, the right half the pressed one.
    static OImageButton* createWithImage(const ImageFile& strip);

private:
    void styleLabel(engine::Label& label) override;
};

// Three pictures and an optional icon. Without a disabled picture it is invisible while disabled.
class OButtonSprite : public StateButton {
public:
    OButtonSprite(const ImageFile& normal, const ImageFile& pressed, const ImageFile& disabled);
    static OButtonSprite* create(const ImageFile& normal, const ImageFile& pressed,
                                 const ImageFile& disabled = {}) {
        return make<OButtonSprite>(normal, pressed, disabled);
    }

    void setIcon(const ImageFile& icon);
};

// An icon and a label on a background that is cut from a strip of two pictures.
class OIconButton : public StateButton {
public:
    OIconButton(const ImageFile& strip, engine::Texture2D* icon);
    static OIconButton* create(const ImageFile& strip, const ImageFile& icon);
    // The icon shows the sprite's texture.
    static OIconButton* createSized(const ImageFile& strip, const engine::Sprite& iconSource);

    using StateButton::setLabel;
    // Puts a new label beside the icon instead of in the middle.
    void setLabel(Caption caption, engine::TextHAlignment alignment);

private:
    float getIconSide() const;
};

// One picture, tinted for its second look.
class OButtonColor : public StateButton {
public:
    OButtonColor(engine::Node* image, Size size, Color3B pressColor, PressPolicy policy = {});
    // A nine-slice picture.
    static OButtonColor* create(const ImageFile& image, const Rect& insets, Size size, Color3B pressColor);
    static OButtonColor* createWithImage(const ImageFile& image, Color3B pressColor);
    static OButtonColor* createWithImageSized(const ImageFile& image, Size size, Color3B pressColor);

private:
    void showState(ButtonState state) override;

    RefPtr<engine::Node> image_;
    Color3B pressColor_;
};

// A bare text that changes colour for its second look. Any release inside it is a click.
class OButtonText : public StateButton {
public:
    // As large as its text.
    OButtonText(const Caption& caption, Color3B secondColor);
    // The label's position is the middle of its left edge.
    OButtonText(Size size, Vec2 labelPosition, const Caption& caption, Color3B secondColor);

    // Both fit the button to the new text.
    void setText(std::string text);
    void setLabel(const Caption& caption, Color3B secondColor);

private:
    void styleLabel(engine::Label& label) override;
    void showState(ButtonState state) override;

    Color3B normalColor_;
    Color3B secondColor_;
};

}  // namespace kovrane

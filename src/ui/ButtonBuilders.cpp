#include "ui/ButtonBuilders.h"

#include "ui/Placement.h"

namespace kovrane::Utils {
namespace {

using engine::Node;
using engine::TextHAlignment;

template <class Button, class... Alignment>
Button* withLabel(Button* button, const Caption& caption, Alignment... alignment) {
    button->setLabel(caption, alignment...);
    return button;
}

}  // namespace

OScalButon* createButton(Node* parent, const ImageFile& image, Vec2 position, ClickCallback onClick,
                         PressStyle style) {
    return addButton(parent, OScalButon::createWithImage(image, style), position, onClick);
}

OScalButon* createButtonWithSecondImage(Node* parent, const ImageFile& image, const ImageFile& second,
                                        Vec2 position, ClickCallback onClick, PressStyle style) {
    return addButton(parent, OScalButon::create(image, second, style), position, onClick);
}

OScalButon* createFlippedButton(Node* parent, const ImageFile& image, float scale, bool flipped,
                                Vec2 position, ClickCallback onClick, PressStyle style) {
    return addButton(parent, OScalButon::createWithImageSized(image, scale, flipped, style), position,
                     onClick);
}

OImageButton* createImageButton(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                Vec2 position, ClickCallback onClick) {
    return addButton(parent, OImageButton::create(normal, pressed), position, onClick);
}

OImageButton* createImageButtonWithVisibility(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                              Vec2 position, ClickCallback onClick, bool visible) {
    OImageButton* button = createImageButton(parent, normal, pressed, position, onClick);
    button->setVisible(visible);
    return button;
}

OImageButton* createImageButtonWithLabel(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                         const Caption& caption, Vec2 position, ClickCallback onClick) {
    return withLabel(createImageButton(parent, normal, pressed, position, onClick), caption);
}

OImageButton* createImageButtonFromImage(Node* parent, const ImageFile& strip, Vec2 position,
                                         ClickCallback onClick) {
    return addButton(parent, OImageButton::createWithImage(strip), position, onClick);
}

OImageButton* createImageButtonFromImageWithLabel(Node* parent, const ImageFile& strip, Vec2 position,
                                                  const Caption& caption, ClickCallback onClick) {
    return withLabel(createImageButtonFromImage(parent, strip, position, onClick), caption);
}

OButtonSelect* createSelectButton(Node* parent, const ImageFile& normal, const ImageFile& selected,
                                  Vec2 position, ClickCallback onClick) {
    return addButton(parent, OButtonSelect::create(normal, selected), position, onClick);
}

OButtonSelect* createSelectButtonWithLabel(Node* parent, const ImageFile& strip, Vec2 position,
                                           const Caption& caption, ClickCallback onClick) {
    return withLabel(addButton(parent, OButtonSelect::createWithImage(strip), position, onClick), caption);
}

OButton* createNineSliceButton(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                               const Rect& insets, Size size, Vec2 position, const Caption& caption,
                               ClickCallback onClick) {
    return withLabel(addButton(parent, OButton::create(normal, pressed, insets, size), position, onClick),
                     caption);
}

OButtonColor* createColorButton(Node* parent, const ImageFile& image, Size size, Color3B pressColor,
                                Vec2 position, ClickCallback onClick, int userData) {
    OButtonColor* button = OButtonColor::createWithImageSized(image, size, pressColor);
    return withUserData(addButton(parent, button, position, onClick), userData);
}

OButtonColor* createColorButtonFromImage(Node* parent, const ImageFile& image, Color3B pressColor,
                                         Vec2 position, ClickCallback onClick) {
    return addButton(parent, OButtonColor::createWithImage(image, pressColor), position, onClick);
}

OButtonText* createTextButton(Node* parent, const Caption& caption, Color3B secondColor, Vec2 position,
                              ClickCallback onClick) {
    return addButton(parent, make<OButtonText>(caption, secondColor), position, onClick);
}

OButtonText* createTextButtonSized(Node* parent, Size size, Vec2 labelPosition, const Caption& caption,
                                   Color3B secondColor, Vec2 position, ClickCallback onClick) {
    return addButton(parent, make<OButtonText>(size, labelPosition, caption, secondColor), position, onClick);
}

OButtonSprite* createSpriteButton(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                  const ImageFile& disabled, const ImageFile& icon, Vec2 position,
                                  ClickCallback onClick) {
    OButtonSprite* button = OButtonSprite::create(normal, pressed, disabled);
    button->setIcon(icon);
    return addButton(parent, button, position, onClick);
}

OButtonSprite* createSpriteButtonWithUserData(Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                              const ImageFile& disabled, const ImageFile& icon, int userData,
                                              Vec2 position, ClickCallback onClick) {
    return withUserData(createSpriteButton(parent, normal, pressed, disabled, icon, position, onClick),
                        userData);
}

OIconButton* createIconButton(Node* parent, const ImageFile& strip, const ImageFile& icon,
                              const Caption& caption, TextHAlignment alignment, Vec2 position,
                              ClickCallback onClick) {
    return withLabel(addButton(parent, OIconButton::create(strip, icon), position, onClick), caption,
                     alignment);
}

OIconButton* createIconButtonSized(Node* parent, const ImageFile& strip, const engine::Sprite& iconSource,
                                   const Caption& caption, TextHAlignment alignment, Vec2 position,
                                   ClickCallback onClick) {
    OIconButton* button = OIconButton::createSized(strip, iconSource);
    return withLabel(addButton(parent, button, position, onClick), caption, alignment);
}

OCheckBox* createCheckBox(Node* parent, const CheckBoxImages& images, Vec2 position, ClickCallback onClick,
                          bool checked) {
    OCheckBox* box = OCheckBox::create(images);
    box->setSelected(checked);
    return addButton(parent, box, position, onClick);
}

}  // namespace kovrane::Utils

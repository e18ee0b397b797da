#pragma once

#include "ui/OScalButon.h"
#include "ui/StateButtons.h"
#include "ui/ToggleButtons.h"

// A button's position is its bottom-left corner.
namespace kovrane::Utils {

// Places any clickable widget, gives it its callback and adds it.
template <std::derived_from<ButtonBase> Button>
Button* addButton(engine::Node* parent, Button* button, Vec2 position, ClickCallback onClick) {
    button->setCallback(std::move(onClick));
    button->setPosition(position);
    parent->addChild(button);
    return button;
}

OScalButon* createButton(engine::Node* parent, const ImageFile& image, Vec2 position, ClickCallback onClick,
                         PressStyle style = PressStyle::Grow);
OScalButon* createButtonWithSecondImage(engine::Node* parent, const ImageFile& image, const ImageFile& second,
                                        Vec2 position, ClickCallback onClick,
                                        PressStyle style = PressStyle::Grow);
OScalButon* createFlippedButton(engine::Node* parent, const ImageFile& image, float scale, bool flipped,
                                Vec2 position, ClickCallback onClick, PressStyle style = PressStyle::Grow);

OImageButton* createImageButton(engine::Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                Vec2 position, ClickCallback onClick);
OImageButton* createImageButtonWithVisibility(engine::Node* parent, const ImageFile& normal,
                                              const ImageFile& pressed, Vec2 position, ClickCallback onClick,
                                              bool visible);
OImageButton* createImageButtonWithLabel(engine::Node* parent, const ImageFile& normal,
                                         const ImageFile& pressed, const Caption& caption, Vec2 position,
                                         ClickCallback onClick);
OImageButton* createImageButtonFromImage(engine::Node* parent, const ImageFile& strip, Vec2 position,
                                         ClickCallback onClick);
OImageButton* createImageButtonFromImageWithLabel(engine::Node* parent, const ImageFile& strip, Vec2 position,
                                                  const Caption& caption, ClickCallback onClick);

OButtonSelect* createSelectButton(engine::Node* parent, const ImageFile& normal, const ImageFile& selected,
                                  Vec2 position, ClickCallback onClick);
OButtonSelect* createSelectButtonWithLabel(engine::Node* parent, const ImageFile& strip, Vec2 position,
                                           const Caption& caption, ClickCallback onClick);

OButton* createNineSliceButton(engine::Node* parent, const ImageFile& normal, const ImageFile& pressed,
                               const Rect& insets, Size size, Vec2 position, const Caption& caption,
                               ClickCallback onClick);

OButtonColor* createColorButton(engine::Node* parent, const ImageFile& image, Size size, Color3B pressColor,
                                Vec2 position, ClickCallback onClick, int userData = 0);
OButtonColor* createColorButtonFromImage(engine::Node* parent, const ImageFile& image, Color3B pressColor,
                                         Vec2 position, ClickCallback onClick);

OButtonText* createTextButton(engine::Node* parent, const Caption& caption, Color3B secondColor,
                              Vec2 position, ClickCallback onClick);
OButtonText* createTextButtonSized(engine::Node* parent, Size size, Vec2 labelPosition,
                                   const Caption& caption, Color3B secondColor, Vec2 position,
                                   ClickCallback onClick);

OButtonSprite* createSpriteButton(engine::Node* parent, const ImageFile& normal, const ImageFile& pressed,
                                  const ImageFile& disabled, const ImageFile& icon, Vec2 position,
                                  ClickCallback onClick);
OButtonSprite* createSpriteButtonWithUserData(engine::Node* parent, const ImageFile& normal,
                                              const ImageFile& pressed, const ImageFile& disabled,
                                              const ImageFile& icon, int userData, Vec2 position,
                                              ClickCallback onClick);

OIconButton* createIconButton(engine::Node* parent, const ImageFile& strip, const ImageFile& icon,
                              const Caption& caption, engine::TextHAlignment alignment, Vec2 position,
                              ClickCallback onClick);
OIconButton* createIconButtonSized(engine::Node* parent, const ImageFile& strip,
                                   const engine::Sprite& iconSource, const Caption& caption,
                                   engine::TextHAlignment alignment, Vec2 position, ClickCallback onClick);

OCheckBox* createCheckBox(engine::Node* parent, const CheckBoxImages& images, Vec2 position,
                          ClickCallback onClick, bool checked);

}  // namespace kovrane::Utils

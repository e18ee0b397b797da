#include "ui/ToggleButtons.h"

#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr std::uint8_t kPressedOpacity = 200;

void showOnly(const engine::Sprite* shown, std::initializer_list<engine::Sprite*> images) {
    for (engine::Sprite* image : images) image->setVisible(image == shown);
}

}  // namespace

OButtonSelect::OButtonSelect(engine::Sprite* normal, engine::Sprite* selected)
    : LabelledButton({}, kLargeFontSize), normalImage_(normal), selectedImage_(selected) {
    setContentSize(normal->getContentSize());
    for (engine::Sprite* image : {normal, selected}) {
        applyScreenScale(*image);
        addCentered(image);
    }
    showSelectedImage(false);
}

OButtonSelect* OButtonSelect::create(const ImageFile& normal, const ImageFile& selected) {
    return make<OButtonSelect>(normal.createSprite(), selected.createSprite());
}

OButtonSelect* OButtonSelect::createWithImage(const ImageFile& strip) {
    return make<OButtonSelect>(strip.createStripFrame(0, 2), strip.createStripFrame(1, 2));
}

void OButtonSelect::setSelected(bool selected) {
    selected_ = selected;
    showSelectedImage(!selected);
}

void OButtonSelect::updateState() {
    if (isEnabled()) showSelectedImage(selected_);
}

void OButtonSelect::showPressed(bool pressed) {
    for (engine::Sprite* image : {normalImage_, selectedImage_})
        image->setOpacity(pressed ? kPressedOpacity : 255);
}

void OButtonSelect::onTapped() {
    selected_ = !selected_;
    updateState();
}

void OButtonSelect::showSelectedImage(bool shown) {
    normalImage_->setVisible(!shown);
    selectedImage_->setVisible(shown);
}

OButtonTab::OButtonTab(const ImageFile& normal, const ImageFile& pressed, const ImageFile& selected)
    : LabelledButton({.reach = PressPolicy::Reach::NeverLeftPress}, kLargeFontSize),
      normalImage_(normal.createSprite()),
      pressedImage_(pressed.createSprite()),
      selectedImage_(selected.createSprite()) {
    setContentSize(normalImage_->getContentSize());
    for (engine::Sprite* image : {normalImage_, pressedImage_, selectedImage_}) addCentered(image);
    show(normalImage_);
}

void OButtonTab::setSelected(bool selected) {
    selected_ = selected;
    pressed_ = false;
    show(selected ? selectedImage_ : normalImage_);
}

bool OButtonTab::onTouchBegan(const engine::Touch& touch) {
    return !selected_ && !pressed_ && LabelledButton::onTouchBegan(touch);
}

void OButtonTab::showPressed(bool pressed) {
    if (!selected_) show(pressed ? pressedImage_ : normalImage_);
}

void OButtonTab::onTapped() {
    pressed_ = true;
    showPressed(isEnabled());
}

void OButtonTab::show(const engine::Sprite* image) {
    showOnly(image, {normalImage_, pressedImage_, selectedImage_});
}

OCheckBox::OCheckBox(engine::Sprite* unchecked, engine::Sprite* checkedPressed, engine::Sprite* checked,
                     engine::Sprite* uncheckedPressed)
    : unchecked_(unchecked),
      checkedPressed_(checkedPressed),
      checkedImage_(checked),
      uncheckedPressed_(uncheckedPressed) {
    setContentSize(checked->getContentSize());
    for (engine::Sprite* image : {unchecked, checkedPressed, checked, uncheckedPressed}) {
        applyScreenScale(*image);
        addCentered(image);
    }
    setSelected(true);
}

OCheckBox* OCheckBox::create(const CheckBoxImages& images) {
    return make<OCheckBox>(images.unchecked.createSprite(), images.checkedPressed.createSprite(),
                           images.checked.createSprite(), images.uncheckedPressed.createSprite());
}

OCheckBox* OCheckBox::createWithImage(const ImageFile& strip) {
    const auto quarter = [&strip](int index) { return strip.createStripFrame(index, 4); };
    return make<OCheckBox>(quarter(2), quarter(3), quarter(0), quarter(1));
}

void OCheckBox::setSelected(bool checked) {
    checked_ = checked;
    updateState();
}

void OCheckBox::updateState() {
    const engine::Sprite* whilePressed = checked_ ? checkedPressed_ : uncheckedPressed_;
    const engine::Sprite* atRest = checked_ ? checkedImage_ : unchecked_;
    showOnly(pressed_ ? whilePressed : atRest,
             {unchecked_, checkedPressed_, checkedImage_, uncheckedPressed_});
}

void OCheckBox::showPressed(bool pressed) {
    pressed_ = pressed;
    updateState();
}

void OCheckBox::onTapped() {
    if (isEnabled()) setSelected(!checked_);
}

}  // namespace kovrane

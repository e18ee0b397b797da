#include "ui/StateButtons.h"

#include "ui/OSprite9P.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr Vec2 kIconPosition{6, 10};
constexpr float kIconLabelGap = 4;
constexpr float kIconLabelRightMargin = 2;
constexpr float kIconLabelHeight = 32;

// What a text button is larger than its text.
constexpr float kTextMargin = 5;
constexpr PressPolicy kTextPolicy{.reach = PressPolicy::Reach::Inside};

}  // namespace

void StateButton::setState(ButtonState state) {
    state_ = state;
    showState(state);
}

void StateButton::setFaces(engine::Node* normal, engine::Node* selected, engine::Node* disabled) {
    faces_ = {normal, selected, disabled};
    for (engine::Node* face : faces_) {
        if (face) addCentered(face);
    }
    updateState();
}

void StateButton::showState(ButtonState state) {
    const engine::Node* shown = faces_[static_cast<int>(state) - static_cast<int>(ButtonState::Normal)];
    for (engine::Node* face : faces_) {
        if (face) face->setVisible(face == shown);
    }
}

// At rest the stored state shows, so that a press that strays off the current tab does not unmark it.
void StateButton::updateState() {
    showState(isEnabled() ? state_ : ButtonState::Disabled);
}

void StateButton::showPressed(bool pressed) {
    if (pressed) return showState(ButtonState::Selected);
    updateState();
}

OButton::OButton(const ImageFile& normal, const ImageFile& pressed, const Rect& insets, Size size)
    : StateButton({}, kLargeFontSize) {
    setContentSize(size);
    OSprite9P* pressedFace = OSprite9P::create(pressed, insets)->build(size);
    setFaces(OSprite9P::create(normal, insets)->build(size), pressedFace, pressedFace);
}

OImageButton::OImageButton(engine::Sprite* normal, engine::Sprite* pressed) {
    setContentSize(normal->getContentSize());
    applyScreenScale(*normal);
    applyScreenScale(*pressed);
    setFaces(normal, pressed, pressed);
}

OImageButton* OImageButton::create(const ImageFile& normal, const ImageFile& pressed) {
    return make<OImageButton>(normal.createSprite(), pressed.createSprite());
}

OImageButton* OImageButton::createWithImage(const ImageFile& strip) {
    return make<OImageButton>(strip.createStripFrame(0, 2), strip.createStripFrame(1, 2));
}

void OImageButton::styleLabel(engine::Label& label) {
    applyScreenScale(label);
}

OButtonSprite::OButtonSprite(const ImageFile& normal, const ImageFile& pressed, const ImageFile& disabled) {
    engine::Sprite* normalFace = normal.createSprite();
    setContentSize(normalFace->getContentSize());
    setFaces(normalFace, pressed.createSprite(), disabled.empty() ? nullptr : disabled.createSprite());
}

void OButtonSprite::setIcon(const ImageFile& icon) {
    if (!icon.empty()) addCentered(icon.createSprite());
}

OIconButton::OIconButton(const ImageFile& strip, engine::Texture2D* icon) {
    engine::Sprite* selectedFace = strip.createStripFrame(1, 2);
    setContentSize(selectedFace->getContentSize());
    setFaces(strip.createStripFrame(0, 2), selectedFace, selectedFace);

    auto* iconSprite = add<engine::Sprite>(icon);
    iconSprite->setAnchorPoint(anchor::kBottomLeft);
    iconSprite->setPosition(kIconPosition);
    stretchTo(*iconSprite, {getIconSide(), getIconSide()});
}

OIconButton* OIconButton::create(const ImageFile& strip, const ImageFile& icon) {
    return make<OIconButton>(strip, icon.load());
}

OIconButton* OIconButton::createSized(const ImageFile& strip, const engine::Sprite& iconSource) {
    return make<OIconButton>(strip, iconSource.getTexture());
}

void OIconButton::setLabel(Caption caption, engine::TextHAlignment alignment) {
    const bool hadLabel = getLabel() != nullptr;
    setLabel(std::move(caption));
    engine::Label* label = getLabel();
    if (hadLabel || !label) return;
    const float left = kIconPosition.x + getIconSide() + kIconLabelGap;
    label->setDimensions({getContentSize().width - left - kIconLabelRightMargin, kIconLabelHeight});
    label->setAlignment(alignment);
    label->setAnchorPoint(anchor::kLeft);
    label->setPositionX(left);
}

float OIconButton::getIconSide() const {
    return getContentSize().height - 2 * kIconPosition.y;
}

OButtonColor::OButtonColor(engine::Node* image, Size size, Color3B pressColor, PressPolicy policy)
    : StateButton(policy), image_(image), pressColor_(pressColor) {
    setContentSize(size);
    addCentered(image);
}

OButtonColor* OButtonColor::create(const ImageFile& image, const Rect& insets, Size size,
                                   Color3B pressColor) {
    return make<OButtonColor>(OSprite9P::create(image, insets)->build(size), size, pressColor);
}

OButtonColor* OButtonColor::createWithImage(const ImageFile& image, Color3B pressColor) {
    engine::Sprite* sprite = image.createSprite();
    return make<OButtonColor>(sprite, sprite->getContentSize(), pressColor);
}

OButtonColor* OButtonColor::createWithImageSized(const ImageFile& image, Size size, Color3B pressColor) {
    engine::Sprite* sprite = image.createSprite();
    stretchTo(*sprite, size);
    return make<OButtonColor>(sprite, size, pressColor);
}

void OButtonColor::showState(ButtonState state) {
    image_->setColor(state == ButtonState::Normal ? color::kWhite : pressColor_);
}

OButtonText::OButtonText(const Caption& caption, Color3B secondColor) : StateButton(kTextPolicy) {
    setLabel(caption, secondColor);
}

OButtonText::OButtonText(Size size, Vec2 labelPosition, const Caption& caption, Color3B secondColor)
    : OButtonText(caption, secondColor) {
    setContentSize(size);
    if (engine::Label* label = getLabel()) {
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition(labelPosition);
    }
}

void OButtonText::setText(std::string text) {
    if (text.empty()) return;
    setLabelText(std::move(text));
    const Size size = getLabel()->getContentSize();
    setContentSize({size.width + kTextMargin, size.height + kTextMargin});
}

void OButtonText::setLabel(const Caption& caption, Color3B secondColor) {
    normalColor_ = caption.color;
    secondColor_ = secondColor;
    StateButton::setLabel(caption);
    setText(caption.text);
}

void OButtonText::styleLabel(engine::Label& label) {
    label.setAnchorPoint(anchor::kBottomLeft);
    label.setPosition({});
}

void OButtonText::showState(ButtonState state) {
    if (getLabel()) getLabel()->setColor(state == ButtonState::Normal ? normalColor_ : secondColor_);
}

}  // namespace kovrane

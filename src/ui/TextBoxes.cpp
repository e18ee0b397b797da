#include "ui/TextBoxes.h"

#include "core/RText.h"
#include "engine/Utf8.h"
#include "ui/EditBoxBuilders.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr PressPolicy kPolicy{.reach = PressPolicy::Reach::Inside,
                              .playsSound = false,
                              .whenDisabled = PressPolicy::WhenDisabled::SwallowsTouch};
constexpr float kSidePadding = 8;
constexpr float kTrimPadding = 6;

constexpr const char* kFieldPlaceholder = "Click here";
constexpr float kFieldPadding = 10;
constexpr float kFieldDrop = 20;

constexpr Rect kAreaInsets{15, 15, 2, 7};
constexpr Vec2 kAreaMargin{8, 10};
constexpr int kAreaMaxLength = 255;
constexpr int kAreaTag = 0;

engine::Label* addTextLabel(engine::Node& box) {
    engine::Label* label =
        Utils::createLabel(&box, "", RFonts::kRegular, kTextBoxColor, RFonts::kSize, {}, anchor::kCenter);
    label->setLocalZOrder(1);
    return label;
}

}  // namespace

OTextBoxNone::OTextBoxNone(Size size) : ButtonBase(kPolicy), label_(addTextLabel(*this)) {
    setContentSize(size);
    setText(kovrane::getText(TextId::Space));
}

void OTextBoxNone::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void OTextBoxNone::setText(std::string text, Color3B color) {
    label_->setColor(color);
    setText(std::move(text));
}

void OTextBoxNone::setPassword(bool password) {
    password_ = password;
    refresh();
}

void OTextBoxNone::setFont(UIFont font, Alignment alignment) {
    label_->setFont(font.file, font.size);
    alignment_ = alignment;
    refresh();
}

void OTextBoxNone::setSize(Size size) {
    setContentSize(size);
    refresh();
}

std::string OTextBoxNone::shownText() const {
    const std::string whole = password_ ? std::string(engine::utf8::count(text_), '*') : text_;
    const float room = getContentSize().width - margin_ - kTrimPadding;
    std::size_t length = 0;
    while (length < whole.size()) {
        const std::size_t longer = engine::utf8::next(whole, length);
        const std::string_view beginning(whole.data(), longer);
        if (Utils::measureText(beginning, label_->getFontFile(), label_->getFontSize()).width > room) break;
        length = longer;
    }
    return whole.substr(0, length);
}

void OTextBoxNone::refresh() {
    label_->setString(shownText());
    const Vec2 middle = getContentSize().center();
    const float slack = middle.x - label_->getContentSize().width / 2 - kSidePadding;
    const float shift = alignment_ == Alignment::Center ? 0 : alignment_ == Alignment::Left ? -slack : slack;
    label_->setPosition(middle + Vec2{shift, 0});
}

OTextBox::OTextBox(const ImageFile& background, const Rect& insets, Size size)
    : OTextBoxNone(size),
      background_(Utils::createSprite9(this, background, insets, size, {}, anchor::kBottomLeft)),
      field_(add<engine::TextFieldTTF>(kFieldPlaceholder, Size{size.width - kFieldPadding, size.height},
                                       engine::TextHAlignment::Left, RFonts::kRegular, RFonts::kSize)) {
    field_->setPosition({size.width / 2, size.height - kFieldDrop});
    field_->setColorSpaceHolder(color::kGreen);
}

OTextBox* OTextBox::createWithSize(Size size) {
    return create(PathId::Fallback, kTextFrameInsets, size);
}

void OTextBox::setSize(Size size) {
    OTextBoxNone::setSize(size);
    background_->build(size);
}

bool OTextBox::onTouchBegan(const engine::Touch& touch) {
    if (!OTextBoxNone::onTouchBegan(touch)) return false;
    if (isEnabled()) {
        showField(true);
        field_->attachWithIME();
    }
    return true;
}

void OTextBox::refresh() {
    OTextBoxNone::refresh();
    showField(getText().find_first_not_of(' ') == std::string::npos);
}

// The field and the text lie in the same place, so only one of them can be read at a time.
void OTextBox::showField(bool shown) {
    field_->setVisible(shown);
    getLabel().setVisible(!shown);
}

OTextArea::OTextArea(Size size) : label_(addTextLabel(*this)) {
    editBox_ = Utils::createEditBox(this, {.insets = kAreaInsets,
                                           .fontSize = RFonts::kSize,
                                           .maxLength = kAreaMaxLength,
                                           .color = kTextBoxColor,
                                           .size = size,
                                           .target = this,
                                           .tag = kAreaTag});
    setSize(size);
    setText(kovrane::getText(TextId::Space));
}

void OTextArea::setText(std::string text, Color3B color) {
    label_->setColor(color);
    setText(std::move(text));
}

void OTextArea::setSize(Size size) {
    setContentSize(size);
    editBox_->setContentSize(size);
    label_->setDimensions({size.width - 2 * kAreaMargin.x, size.height - 2 * kAreaMargin.y});
    label_->setPosition(size.center());
}

void OTextArea::onText(int tag, const std::string& text) {
    if (tag != kAreaTag) return;
    setText(text);
    editBox_->setText("");
}

}  // namespace kovrane

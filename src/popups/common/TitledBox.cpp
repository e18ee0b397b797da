#include "popups/common/TitledBox.h"

#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr int kTitleFontSize = 24;
constexpr float kTitleInset = 36;
constexpr Vec2 kCloseButtonInset{32, 32};
constexpr float kLineMargin = 26;

constexpr PathId kBlankButton{112};

}  // namespace

TitledBox::TitledBox(Size size, const std::string& title) : PopupFrame(BoxLook{.size = size}) {
    Utils::createLabel(this, title, RFonts::kBold, kTitleColor, kTitleFontSize,
                       {size.width / 2, size.height - kTitleInset}, anchor::kCenter);
    closeButton_ = addCloseButton(Closing::Remove, Vec2{size.width, size.height} - kCloseButtonInset);
}

engine::Label* TitledBox::addLine(std::string text, float y, Color3B color) {
    const float width = getContentSize().width;
    return Utils::createLabelInBox(this, std::move(text), RFonts::kRegular, kFontSize,
                                   engine::TextHAlignment::Center, {width / 2, y}, anchor::kCenter,
                                   {width - 2 * kLineMargin, 0}, color);
}

OScalButon* addCaptionedButton(engine::Node* parent, const std::string& caption, Vec2 position,
                               ClickCallback onClick) {
    OScalButon* button = Utils::createButton(parent, kBlankButton, position, std::move(onClick));
    Utils::createLabel(button, caption, RFonts::kBold, color::kWhite, TitledBox::kFontSize,
                       button->getContentSize().center(), anchor::kCenter);
    return button;
}

}  // namespace kovrane

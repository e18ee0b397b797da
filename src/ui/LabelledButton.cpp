#include "ui/LabelledButton.h"

namespace kovrane {

LabelledButton::LabelledButton(PressPolicy policy, int fontSize)
    : ButtonBase(policy), caption_{.size = fontSize} {}

void LabelledButton::setLabel(Caption caption) {
    caption_ = std::move(caption);
    setLabelText(caption_.text);
}

void LabelledButton::setLabelText(std::string text) {
    if (text.empty()) return;
    if (label_) return label_->setString(std::move(text));
    label_ = engine::Label::createWithTTF(std::move(text), caption_.font, caption_.size);
    label_->setColor(caption_.color);
    addCentered(label_);
    styleLabel(*label_);
}

void LabelledButton::setLabelColor(Color3B color) {
    caption_.color = color;
    if (label_) label_->setColor(color);
}

}  // namespace kovrane

#include "ui/EditBoxBuilders.h"

#include "ui/ButtonBuilders.h"

namespace kovrane {

using engine::EditBox;
using engine::Node;

// It has no state, and it has to outlive every box, so it is not one of the singletons that are reset.
OEditBoxDelegate* OEditBoxDelegate::getInstance() {
    static OEditBoxDelegate instance;
    return &instance;
}

void OEditBoxDelegate::editBoxEditingDidEnd(EditBox* box) {
    const RefPtr<Node> target = box ? box->getTarget() : nullptr;
    // A copy, because the target may change the box's text.
    if (target) target->onText(box->getTargetTag(), std::string(box->getText()));
}

namespace Utils {
namespace {

constexpr Rect kThinEdgeInsets{1, 1, 1, 1};

template <class Box>
Box* addTextBox(Node* parent, Box* box, const TextBoxContent& content, Vec2 position, ClickCallback onTap) {
    box->setPassword(content.password);
    box->setText(content.text, content.color);
    return addButton(parent, box, position, std::move(onTap));
}

}  // namespace

EditBox* createEditBox(Node* parent, const EditBoxDescription& description) {
    const auto frame = [&description](const ImageFile& image) {
        return make<engine::Scale9Sprite>(image.load(), description.insets);
    };
    const ImageFile& pressed =
        description.pressedBackground.empty() ? description.background : description.pressedBackground;
    EditBox* box = EditBox::create(description.size, frame(description.background), frame(pressed));
    box->setTarget(description.target, description.tag);
    box->setDelegate(OEditBoxDelegate::getInstance());
    box->setFont(description.font, description.fontSize);
    box->setFontColor(description.color);
    box->setPlaceholderFont(description.font, description.fontSize);
    box->setPlaceholderFontColor(description.placeholderColor);
    box->setPlaceHolder(description.placeholder);
    box->setMaxLength(description.maxLength);
    box->setInputFlag(description.password ? EditBox::InputFlag::Password : EditBox::InputFlag::Sensitive);
    if (description.text != description.placeholder) box->setText(description.text);
    box->setAnchorPoint(anchor::kBottomLeft);
    box->setPosition(description.position);
    parent->addChild(box);
    return box;
}

EditBox* createInsetEditBox(Node* parent, EditBoxDescription description) {
    description.insets = kTextFrameInsets;
    return createEditBox(parent, description);
}

EditBox* createPlainEditBox(Node* parent, EditBoxDescription description) {
    description.insets = kThinEdgeInsets;
    return createEditBox(parent, description);
}

OTextBox* createTextBox(Node* parent, const ImageFile& background, const Rect& insets, Size size,
                        const TextBoxContent& content, Vec2 position, ClickCallback onTap) {
    return addTextBox(parent, OTextBox::create(background, insets, size), content, position, onTap);
}

OTextBox* createTextBoxWithSize(Node* parent, const TextBoxContent& content, Size size, Vec2 position,
                                ClickCallback onTap) {
    return addTextBox(parent, OTextBox::createWithSize(size), content, position, onTap);
}

OTextBoxNone* createTextBoxNone(Node* parent, const TextBoxContent& content, Size size, Vec2 position,
                                ClickCallback onTap) {
    return addTextBox(parent, OTextBoxNone::create(size), content, position, onTap);
}

}  // namespace Utils
}  // namespace kovrane

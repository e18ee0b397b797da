#include "ui/LabelBuilders.h"

#include "ui/Placement.h"

namespace kovrane::Utils {

using engine::Label;
using engine::Node;
using engine::TextHAlignment;

Label* createLabel(Node* parent, std::string text, std::string_view font, Color3B color, int fontSize,
                   Vec2 position, Vec2 anchor) {
    return createLabelInBox(parent, std::move(text), font, fontSize, TextHAlignment::Left, position, anchor,
                            {}, color);
}

Label* createLabelWithUserData(Node* parent, std::string text, std::string_view font, int fontSize,
                               Vec2 position, Vec2 anchor, Color3B color, int userData) {
    return withUserData(createLabel(parent, std::move(text), font, color, fontSize, position, anchor),
                        userData);
}

Label* createLabelInBox(Node* parent, std::string text, std::string_view font, int fontSize,
                        TextHAlignment alignment, Vec2 position, Vec2 anchor, Size box, Color3B color) {
    Label* label = Label::createWithTTF(std::move(text), font, fontSize, box, alignment);
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    label->setColor(color);
    parent->addChild(label);
    return label;
}

Label* createLabelInBoxWithUserData(Node* parent, std::string text, std::string_view font, int fontSize,
                                    TextHAlignment alignment, Vec2 position, Vec2 anchor, Size box,
                                    Color3B color, int userData) {
    return withUserData(
        createLabelInBox(parent, std::move(text), font, fontSize, alignment, position, anchor, box, color),
        userData);
}

}  // namespace kovrane::Utils

#pragma once

#include <string>

#include "core/RFonts.h"
#include "engine/EditBox.h"
#include "ui/ImageFile.h"
#include "ui/TextBoxes.h"

namespace kovrane {

// Describes an edit box. Name only what differs from the defaults, in this order.
struct EditBoxDescription {
    ImageFile background = PathId::Fallback;
    // Shown during editing. Without it the background stays.
    ImageFile pressedBackground;
    // The backgrounds' stretched centre; their middle third if empty.
    Rect insets;
    // A text that equals the placeholder leaves the box empty.
    std::string text;
    std::string font = RFonts::kRegular;
    int fontSize = RFonts::kSize - 2;
    std::string placeholder;
    // In characters; negative for no limit.
    int maxLength = -1;
    Color3B color = color::kWhite;
    Color3B placeholderColor = color::kGray;
    bool password = false;
    Size size;
    // The bottom-left corner.
    Vec2 position;
    // When editing ends, the target's onText receives the tag and the text.
    engine::Node* target = nullptr;
    int tag = 0;
};

// Passes the text of an edit box on to its target when editing ends. All boxes share it.
class OEditBoxDelegate : public engine::EditBoxDelegate {
public:
    static OEditBoxDelegate* getInstance();

    void editBoxEditingDidEnd(engine::EditBox* box) override;
};

namespace Utils {

engine::EditBox* createEditBox(engine::Node* parent, const EditBoxDescription& description);
// These set the insets themselves: for a frame with rounded corners, and for one with a thin edge.
engine::EditBox* createInsetEditBox(engine::Node* parent, EditBoxDescription description);
engine::EditBox* createPlainEditBox(engine::Node* parent, EditBoxDescription description);

// What a text box starts with.
struct TextBoxContent {
    std::string text;
    Color3B color = kTextBoxColor;
    bool password = false;
};

OTextBox* createTextBox(engine::Node* parent, const ImageFile& background, const Rect& insets, Size size,
                        const TextBoxContent& content, Vec2 position, ClickCallback onTap);
OTextBox* createTextBoxWithSize(engine::Node* parent, const TextBoxContent& content, Size size, Vec2 position,
                                ClickCallback onTap);
OTextBoxNone* createTextBoxNone(engine::Node* parent, const TextBoxContent& content, Size size, Vec2 position,
                                ClickCallback onTap);

}  // namespace Utils
}  // namespace kovrane

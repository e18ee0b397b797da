#pragma once

#include <string>

#include "engine/Label.h"
#include "popups/common/PopupFrame.h"

namespace kovrane {

// A box with a title along its top edge and a close button on its top-right corner.
class TitledBox : public PopupFrame {
public:
    static constexpr Color3B kTitleColor{254, 247, 171};
    static constexpr Color3B kMoneyColor{255, 213, 84};
    static constexpr int kFontSize = 20;

    TitledBox(Size size, const std::string& title);

protected:
    // Replaces what the close button does, which is to remove the box.
    void setOnClose(ClickCallback onClose) { closeButton_->setCallback(std::move(onClose)); }
    // A line in the middle of the box's width, which wraps when it is too long.
    engine::Label* addLine(std::string text, float y, Color3B color = color::kWhite);

private:
    RefPtr<OScalButon> closeButton_;
};

// A blank button with its caption written on it.
OScalButon* addCaptionedButton(engine::Node* parent, const std::string& caption, Vec2 position,
                               ClickCallback onClick);

}  // namespace kovrane

#pragma once

#include <string>

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

class OMultiLineLabel;

// A speech bubble that takes the size of its text and leaves its parent two seconds after the last line. Its
// owner keeps it and adds it again for the next one.
class ChatPopup : public engine::Node {
public:
    // The side of the anchor point on which the bubble lies.
    enum class Opens { Right = 1, Left = 2 };

    static constexpr Size kTextBox{160, 100};

    // The anchor point is a bottom corner of the bubble, in the parent's space.
    ChatPopup(Opens side, Vec2 anchorPoint, Size textBox = kTextBox);

    void showText(const std::string& text);
    // Shows the text on `parent`, with the top edge of the bubble at the height `top`.
    void showTextUnder(const std::string& text, engine::Node& parent, float top);

private:
    void disappear(float delta);

    Opens side_;
    Vec2 anchorPoint_;
    RefPtr<OMultiLineLabel> label_;
    RefPtr<engine::Node> background_;
};

}  // namespace kovrane

#pragma once

#include <string>
#include <string_view>

#include "core/RFonts.h"
#include "core/Types.h"
#include "engine/Label.h"

namespace kovrane::Utils {

engine::Label* createLabel(engine::Node* parent, std::string text, std::string_view font, Color3B color,
                           int fontSize, Vec2 position, Vec2 anchor);
engine::Label* createLabelWithUserData(engine::Node* parent, std::string text, std::string_view font,
                                       int fontSize, Vec2 position, Vec2 anchor, Color3B color, int userData);

// Wraps at the box's width. A box of height 0 is as high as the text.
engine::Label* createLabelInBox(engine::Node* parent, std::string text, std::string_view font, int fontSize,
                                engine::TextHAlignment alignment, Vec2 position, Vec2 anchor, Size box,
                                Color3B color);
engine::Label* createLabelInBoxWithUserData(engine::Node* parent, std::string text, std::string_view font,
                                            int fontSize, engine::TextHAlignment alignment, Vec2 position,
                                            Vec2 anchor, Size box, Color3B color, int userData);

}  // namespace kovrane::Utils

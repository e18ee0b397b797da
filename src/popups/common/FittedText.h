#pragma once

#include <string>

#include "engine/Label.h"

namespace kovrane {

// Sets a text that must stay within a width: it shrinks as far as it stays readable, and is cut after that.
void setFittedText(engine::Label& label, const std::string& text, float width);

}  // namespace kovrane

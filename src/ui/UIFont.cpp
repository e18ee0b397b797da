#include "ui/UIFont.h"

#include "engine/Label.h"
#include "utils/Emoticons.h"

namespace kovrane {

float UIFont::getLineHeight() const {
    return Utils::measureTextWithStyle(*this, "A").height;
}

Size Utils::measureText(std::string_view text, std::string_view fontFile, float fontSize) {
    return engine::measureText(text, fontFile, fontSize);
}

Size Utils::measureTextWithStyle(const UIFont& font, std::string_view text) {
    return measureText(text, font.file, font.size);
}

float Utils::measureTextWithEmoticons(const UIFont& font, std::string_view markedText) {
    engine::TextMeasure measure(font.file, font.size);
    return measureTextWithEmoticons(markedText, [&measure](std::string_view run) {
        measure.clear();
        measure.add(run);
        return measure.width();
    });
}

}  // namespace kovrane

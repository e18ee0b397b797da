#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/detail/Pixels.h"

namespace engine {

class Font;

// One line of text. Its box is its advance by its line height, with a margin for accents and overhangs.
struct TextRun {
    Font* font;
    float size;
    std::u32string characters;

    float margin() const { return std::ceil(size / 4); }
};

// A TrueType face. Its measures are unhinted, so that a layout is the same at every window size.
class Font {
public:
    // Loads each file once. Null if it is missing or damaged.
    static Font* find(const std::string& file);

    float advance(char32_t character, float size);
    float advance(std::u32string_view characters, float size);
    float lineHeight(float size) const;
    // From the top of a line to its baseline.
    float ascent(float size) const;

    // Draws a part of the run's box in white, at `scale` pixels to the design unit.
    Bitmap rasterise(const TextRun& run, Vec2 scale, const detail::PixelRect& part);

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    // Pixels to the em across and down, in eighths.
    using Resolution = std::pair<unsigned, unsigned>;

    // Coverage, oversampled across, and its top-left corner as seen from the pen on the baseline.
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    Font(Face measuring, Face drawing);

    const Glyph& glyph(char32_t character, Resolution resolution);
    Glyph renderGlyph(char32_t character, Resolution resolution);
    static void stamp(const Glyph& glyph, int penSubpixel, int baseline, Bitmap& coverage);

    Face measuring_;
    Face drawing_;
    Resolution drawingResolution_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<Resolution, char32_t>, Glyph> glyphs_;
    std::size_t glyphBytes_ = 0;
};

}  // namespace engine

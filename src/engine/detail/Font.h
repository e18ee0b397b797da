#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/detail/Pixels.h"

namespace engine {

class Font;

// A stretch of one line that one face draws. Its box is its advance by its line height, with a margin for
// accents and overhangs.
struct TextRun {
    Font* font;
    float size;
    std::u32string characters;
    // From the top of the line to its baseline, which every run of the line shares whatever its face.
    float ascent;

    float margin() const { return std::ceil(size / 4); }
};

// A TrueType face. Its measures are unhinted, so that a layout is the same at every window size. A character
// that the face lacks is measured and drawn from the first of the installed fallback faces that has it.
class Font {
public:
    // Loads each file once. Null if it is missing or damaged.
    static Font* find(std::string_view file);

    // The face that draws the character: this one, a fallback, or null for a character that shows nothing.
    // Each character is looked up once.
    Font* faceFor(char32_t character) { return characterOf(character).face; }
    // The glyphs of a colour face are pictures, which keep their colours whatever the text's colour.
    bool isColour() const { return strike_ > 0; }

    float advance(char32_t character, float size) { return characterOf(character).advance * size; }
    float advance(std::u32string_view characters, float size);
    float lineHeight(float size) const;
    // From the top of a line to its baseline.
    float ascent(float size) const;

    // Draws a part of the run's box, at `scale` pixels to the design unit: the coverage in white, or a colour
    // face's pictures. Every character of the run must be one that this face draws.
    Bitmap rasterise(const TextRun& run, Vec2 scale, const detail::PixelRect& part);

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    // Pixels to the em across and down, in eighths.
    using Resolution = std::pair<unsigned, unsigned>;

    // Per unit of font size.
    struct Character {
        float advance = 0;
        Font* face = nullptr;
        bool isKnown = false;
    };
    // The characters below this, which hold the Latin letters with all of Vietnamese, are looked up in a
    // table rather than a map.
    static constexpr char32_t kTabledCharacters = 0x2000;

    // Coverage, oversampled across, or a colour face's picture, and its top-left corner as seen from the pen
    // on the baseline.
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
        Bitmap picture;
    };

    // A colour face has pictures of one size only, its strike, at which it is opened. The index picks a face
    // of a collection file.
    static Font* open(const std::string& path, int index, int strike, bool isFallback);
    static Font* fallbackFor(char32_t character);
    Font(std::string path, int index, Face measuring, int strike, bool isFallback);

    const Character& characterOf(char32_t character) {
        const bool isTabled = character < tabled_.size() && tabled_[character].isKnown;
        return isTabled ? tabled_[character] : lookUpAndKeep(character);
    }
    const Character& lookUpAndKeep(char32_t character);
    Character lookUp(char32_t character);
    TTF_Font* drawingFace();
    const Glyph& glyph(char32_t character, Resolution resolution);
    Glyph renderGlyph(char32_t character, Resolution resolution);
    Glyph renderPicture(char32_t character, Resolution resolution);
    static void stamp(const Glyph& glyph, int penSubpixel, int baseline, Bitmap& coverage);
    static void paste(const Glyph& glyph, int pen, int baseline, Bitmap& pixels);

    std::string path_;
    int index_;
    Face measuring_;
    // Opened when the first glyph is drawn, which a headless run never does.
    Face drawing_{nullptr, &TTF_CloseFont};
    int strike_;
    bool isFallback_;
    Resolution drawingResolution_;
    std::vector<Character> tabled_;
    std::unordered_map<char32_t, Character> characters_;
    std::map<std::pair<Resolution, char32_t>, Glyph> glyphs_;
    std::size_t glyphBytes_ = 0;
};

}  // namespace engine

#include "engine/detail/Font.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/detail/Sdl.h"

namespace engine {
namespace {

// Measures are taken at a size where whole pixels are exact enough. No glyph is ever drawn at it.
constexpr int kMeasuringSize = 2048;
// At nine points, one dot per inch is an eighth of a pixel to the em.
constexpr int kDrawingPoints = 9;
constexpr float kDotsPerPixel = 8;
// Glyphs are drawn this much wider and averaged down, which spaces them evenly between pixels.
constexpr int kOversampling = 4;
constexpr float kLargestEmPixels = 1024;
constexpr std::size_t kGlyphCacheBytes = 8 << 20;

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

Font* Font::find(const std::string& file) {
    static std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
    if (const auto known = fonts.find(file); known != fonts.end()) return known->second.get();

    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
    Face measuring(TTF_OpenFont(path.c_str(), kMeasuringSize), &TTF_CloseFont);
    Face drawing(TTF_OpenFont(path.c_str(), kDrawingPoints), &TTF_CloseFont);
    if (!measuring || !drawing) return nullptr;
    return (fonts[file] = std::unique_ptr<Font>(new Font(std::move(measuring), std::move(drawing)))).get();
}

Font::Font(Face measuring, Face drawing) : measuring_(std::move(measuring)), drawing_(std::move(drawing)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing_.get(), TTF_HINTING_NONE);
}

float Font::advance(char32_t character, float size) {
    if (character == U'\t') character = U' ';
    if (isControl(character)) return 0;
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int units = 0;
        TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &units);
        entry->second = static_cast<float>(units) / kMeasuringSize;
    }
    return entry->second * size;
}

float Font::advance(std::u32string_view characters, float size) {
    float width = 0;
    for (const char32_t character : characters) width += advance(character, size);
    return width;
}

float Font::lineHeight(float size) const {
    return std::round(TTF_FontHeight(measuring_.get()) * size / kMeasuringSize);
}

float Font::ascent(float size) const {
    return TTF_FontAscent(measuring_.get()) * size / kMeasuringSize;
}

Bitmap Font::rasterise(const TextRun& run, Vec2 scale, const detail::PixelRect& part) {
    Bitmap bitmap(part.width, part.height);
    const Vec2 em = scale * run.size;
    if (std::max(em.x, em.y) > kLargestEmPixels || std::min(em.x, em.y) < 1) return bitmap;
    const Resolution resolution{std::lround(em.x * kOversampling * kDotsPerPixel),
                                std::lround(em.y * kDotsPerPixel)};
    const int baseline = static_cast<int>(std::lround((run.margin() + ascent(run.size)) * scale.y)) - part.y;

    float pen = run.margin();
    for (const char32_t character : run.characters) {
        const int subpixel = static_cast<int>(std::lround((pen * scale.x - part.x) * kOversampling));
        if (!isControl(character)) stamp(glyph(character, resolution), subpixel, baseline, bitmap);
        pen += advance(character, run.size);
    }
    for (std::uint32_t& pixel : bitmap.pixels) pixel = std::min(pixel / kOversampling, 255u) * 0x01010101;
    return bitmap;
}

void Font::stamp(const Glyph& glyph, int penSubpixel, int baseline, Bitmap& coverage) {
    const int left = penSubpixel + glyph.left;
    const int top = baseline + glyph.top;
    const int endX = std::min(glyph.width, coverage.width * kOversampling - left);
    const int endY = std::min(glyph.height, coverage.height - top);
    for (int y = std::max(-top, 0); y < endY; ++y) {
        const std::uint8_t* in = glyph.coverage.data() + static_cast<std::ptrdiff_t>(y) * glyph.width;
        std::uint32_t* out = coverage.row(top + y);
        for (int x = std::max(-left, 0); x < endX; ++x) out[(left + x) / kOversampling] += in[x];
    }
}

const Font::Glyph& Font::glyph(char32_t character, Resolution resolution) {
    const std::pair key{resolution, character};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Text that grows or shrinks passes through many sizes that never return.
    if (glyphBytes_ > kGlyphCacheBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    const Glyph& made = glyphs_[key] = renderGlyph(character, resolution);
    glyphBytes_ += sizeof(Glyph) + made.coverage.size();
    return made;
}

Font::Glyph Font::renderGlyph(char32_t character, Resolution resolution) {
    TTF_Font* face = drawing_.get();
    if (std::exchange(drawingResolution_, resolution) != resolution) {
        TTF_SetFontSizeDPI(face, kDrawingPoints, resolution.first, resolution.second);
    }
    int minX = 0, maxY = 0;
    if (TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
    // With these colours a pixel's palette index is its coverage.
    const detail::SdlPtr<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    // The surface is one line's cell, widened where the glyph sticks out of it.
    Glyph made{std::min(minX, 0), -std::max(maxY, TTF_FontAscent(face)), surface->w, surface->h};
    for (int y = 0; y < made.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        made.coverage.insert(made.coverage.end(), row, row + made.width);
    }
    return made;
}

}  // namespace engine

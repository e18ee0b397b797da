#include "engine/detail/Font.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/detail/FallbackFaces.h"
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

// Joiners, variation selectors, direction marks and tags steer how their neighbours are drawn. Drawn one by
// one, as here, they would only leave boxes or gaps.
bool steersOthers(char32_t character) {
    constexpr std::array<std::pair<char32_t, char32_t>, 7> kRanges{{{0x180B, 0x180F},
                                                                    {0x200B, 0x200F},
                                                                    {0x202A, 0x202E},
                                                                    {0x2060, 0x206F},
                                                                    {0xFE00, 0xFE0F},
                                                                    {0xFEFF, 0xFEFF},
                                                                    {0xE0000, 0xE0FFF}}};
    return std::ranges::any_of(kRanges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

}  // namespace

Font* Font::find(std::string_view file) {
    static std::map<std::string, Font*, std::less<>> fonts;
    if (const auto known = fonts.find(file); known != fonts.end()) return known->second;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(std::string(file));
    Font* found = path.empty() ? nullptr : open(path, 0, 0, false);
    if (found) fonts.emplace(file, found);
    return found;
}

Font* Font::open(const std::string& path, int index, int strike, bool isFallback) {
    static std::vector<std::unique_ptr<Font>> opened;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    Face measuring(TTF_OpenFontIndex(path.c_str(), strike > 0 ? strike : kMeasuringSize, index),
                   &TTF_CloseFont);
    if (!measuring) return nullptr;
    opened.push_back(std::unique_ptr<Font>(new Font(path, index, std::move(measuring), strike, isFallback)));
    return opened.back().get();
}

Font* Font::fallbackFor(char32_t character) {
    // By their places among the fallback faces, each opened when the first character that it has turns up.
    static std::vector<std::optional<Font*>> faces;
    for (std::optional<std::size_t> place = detail::nextFallbackWith(character, 0); place;
         place = detail::nextFallbackWith(character, *place + 1)) {
        if (*place >= faces.size()) faces.resize(*place + 1);
        std::optional<Font*>& face = faces[*place];
        if (!face) {
            const detail::InstalledFace& installed = detail::fallbackAt(*place);
            face = open(installed.path, installed.index, installed.strike, true);
        }
        if (*face && TTF_GlyphIsProvided32((*face)->measuring_.get(), character)) return *face;
    }
    return nullptr;
}

Font::Font(std::string path, int index, Face measuring, int strike, bool isFallback)
    : path_(std::move(path)),
      index_(index),
      measuring_(std::move(measuring)),
      strike_(strike),
      isFallback_(isFallback) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
}

const Font::Character& Font::lookUpAndKeep(char32_t character) {
    if (character >= kTabledCharacters) {
        const auto [entry, isNew] = characters_.try_emplace(character);
        if (isNew) entry->second = lookUp(character);
        return entry->second;
    }
    if (tabled_.empty()) tabled_.resize(kTabledCharacters);
    Character& entry = tabled_[character];
    if (!entry.isKnown) entry = lookUp(character);
    return entry;
}

Font::Character Font::lookUp(char32_t character) {
    const bool isTab = character == U'\t';
    if ((isControl(character) && !isTab) || steersOthers(character)) return {.isKnown = true};
    Font* face = this;
    if (!isTab && !isFallback_ && !TTF_GlyphIsProvided32(measuring_.get(), character)) {
        // With no face that has it, the face's own sign for a missing character shows that something is
        // there.
        if (Font* fallback = fallbackFor(character)) face = fallback;
    }
    int units = 0;
    TTF_GlyphMetrics32(face->measuring_.get(), isTab ? U' ' : character, nullptr, nullptr, nullptr, nullptr,
                       &units);
    const float em = face->isColour() ? static_cast<float>(face->strike_) : kMeasuringSize;
    // A tab is as wide as a blank and draws nothing.
    return {static_cast<float>(units) / em, isTab ? nullptr : face, true};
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
    const int baseline = static_cast<int>(std::lround((run.margin() + run.ascent) * scale.y)) - part.y;

    float pen = run.margin();
    for (const char32_t character : run.characters) {
        const float x = pen * scale.x - part.x;
        if (faceFor(character) == this) {
            const Glyph& drawn = glyph(character, resolution);
            if (isColour()) {
                paste(drawn, static_cast<int>(std::lround(x)), baseline, bitmap);
            } else {
                stamp(drawn, static_cast<int>(std::lround(x * kOversampling)), baseline, bitmap);
            }
        }
        pen += advance(character, run.size);
    }
    if (isColour()) return bitmap;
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

void Font::paste(const Glyph& glyph, int pen, int baseline, Bitmap& pixels) {
    const int left = pen + glyph.left;
    const int top = baseline + glyph.top;
    const int endX = std::min(glyph.width, pixels.width - left);
    const int endY = std::min(glyph.height, pixels.height - top);
    for (int y = std::max(-top, 0); y < endY; ++y) {
        const std::uint32_t* in = glyph.picture.row(y);
        std::uint32_t* out = pixels.row(top + y);
        for (int x = std::max(-left, 0); x < endX; ++x) {
            const std::uint32_t over = in[x];
            out[left + x] = over + detail::faded(out[left + x], 255 - (over >> 24));
        }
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
    const Glyph& made = glyphs_[key] =
        isColour() ? renderPicture(character, resolution) : renderGlyph(character, resolution);
    glyphBytes_ += sizeof(Glyph) + made.coverage.size() + made.picture.pixels.size() * sizeof(std::uint32_t);
    return made;
}

TTF_Font* Font::drawingFace() {
    if (!drawing_) {
        drawing_.reset(TTF_OpenFontIndex(path_.c_str(), isColour() ? strike_ : kDrawingPoints, index_));
        if (drawing_) TTF_SetFontHinting(drawing_.get(), TTF_HINTING_NONE);
        drawingResolution_ = {};
    }
    return drawing_.get();
}

Font::Glyph Font::renderGlyph(char32_t character, Resolution resolution) {
    TTF_Font* face = drawingFace();
    if (!face) return {};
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

// A colour face is drawn at its strike and the picture scaled to the line.
Font::Glyph Font::renderPicture(char32_t character, Resolution resolution) {
    TTF_Font* face = drawingFace();
    int minX = 0, maxY = 0;
    if (!face || TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
    const detail::SdlPtr<SDL_Surface> drawn(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    const detail::SdlPtr<SDL_Surface> surface(
        drawn ? SDL_ConvertSurfaceFormat(drawn.get(), detail::kBitmapFormat, 0) : nullptr);
    if (!surface || surface->w < 1 || surface->h < 1) return {};
    auto strike = std::make_shared<Bitmap>(surface->w, surface->h);
    SDL_ConvertPixels(strike->width, strike->height, detail::kBitmapFormat, surface->pixels, surface->pitch,
                      detail::kBitmapFormat, strike->pixels.data(), detail::pitchOf(*strike));
    detail::premultiply(*strike);

    const Vec2 gain{resolution.first / (kOversampling * kDotsPerPixel * strike_),
                    resolution.second / (kDotsPerPixel * strike_)};
    const int width = std::max(static_cast<int>(std::lround(strike->width * gain.x)), 1);
    const int height = std::max(static_cast<int>(std::lround(strike->height * gain.y)), 1);
    const Size size{strike->width, strike->height};
    Bitmap picture = detail::resample({.bitmap = std::move(strike), .source = {{}, size}}, size,
                                      {width, height, {0, 0, width, height}});
    return {static_cast<int>(std::lround(std::min(minX, 0) * gain.x)),
            -static_cast<int>(std::lround(std::max(maxY, TTF_FontAscent(face)) * gain.y)),
            width,
            height,
            {},
            std::move(picture)};
}

}  // namespace engine

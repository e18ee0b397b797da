#include "engine/detail/FallbackFaces.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// fontconfig holds some memory for as long as it is loaded in a way that a leak check cannot follow, so a
// build that checks for leaks leaves what fontconfig allocates out of them.
#if defined(__SANITIZE_ADDRESS__)
#define KOVRANE_CHECKS_LEAKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOVRANE_CHECKS_LEAKS
#endif
#endif
#ifdef KOVRANE_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::detail {
namespace {

// Tried first, in this order: emoji, then symbols and the scripts of the region, and last a face with the
// whole of the basic plane in it. The system's other faces follow in the order that its font configuration
// gives a sans-serif text, so that any script for which a font is installed is drawn.
constexpr std::array kPreferredFamilies{
    "Noto Color Emoji",   "DejaVu Sans",          "Noto Sans Thai UI",   "Noto Sans Lao UI",
    "Noto Sans Khmer UI", "Noto Sans Myanmar UI", "Droid Sans Fallback", "Unifont",
    "sans-serif",
};
// The size at which a colour face that has outlines rather than pictures is drawn and then scaled.
constexpr int kScalableColourStrike = 128;

struct FontconfigDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

struct Candidate {
    InstalledFace face;
    // Held by the listing's font set.
    const FcCharSet* characters;
};

class Listing {
public:
    Listing() {
#ifdef KOVRANE_CHECKS_LEAKS
        const __lsan::ScopedDisabler untracked;
#endif
        if (!FcInit()) return;
        const std::unique_ptr<FcPattern, FontconfigDeleter> pattern(FcPatternCreate());
        for (const char* family : kPreferredFamilies) {
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        // Trimmed, the list leaves out each face that has no character which those before it lack: such a
        // face would never be the first to have one.
        FcResult result = FcResultMatch;
        set_.reset(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
        if (!set_) return;
        for (int position = 0; position < set_->nfont; ++position) {
            if (std::optional<Candidate> candidate = candidateOf(*set_->fonts[position])) {
                candidates_.push_back(std::move(*candidate));
            }
        }
    }

    const std::vector<Candidate>& candidates() const {
        return candidates_;
    }

private:
    // Outline faces are measured at any size, and colour faces drawn at their strike; a face of bitmaps in
    // one colour has neither, and is left out.
    static std::optional<Candidate> candidateOf(FcPattern& font) {
        FcChar8* path = nullptr;
        FcCharSet* characters = nullptr;
        if (FcPatternGetString(&font, FC_FILE, 0, &path) != FcResultMatch ||
            FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) != FcResultMatch) {
            return std::nullopt;
        }
        FcBool isScalable = FcFalse, isColour = FcFalse;
        FcPatternGetBool(&font, FC_SCALABLE, 0, &isScalable);
        FcPatternGetBool(&font, FC_COLOR, 0, &isColour);
        if (!isScalable && !isColour) return std::nullopt;
        int index = 0;
        FcPatternGetInteger(&font, FC_INDEX, 0, &index);
        double pixels = 0;
        FcPatternGetDouble(&font, FC_PIXEL_SIZE, 0, &pixels);
        const int strike = !isColour ? 0 : pixels >= 1 ? static_cast<int>(pixels) : kScalableColourStrike;
        return Candidate{{reinterpret_cast<const char*>(path), index, strike}, characters};
    }

    std::unique_ptr<FcFontSet, FontconfigDeleter> set_;
    std::vector<Candidate> candidates_;
};

const std::vector<Candidate>& candidates() {
    static const Listing listing;
    return listing.candidates();
}

}  // namespace

std::optional<std::size_t> nextFallbackWith(char32_t character, std::size_t from) {
    const std::vector<Candidate>& faces = candidates();
    for (std::size_t place = from; place < faces.size(); ++place) {
        if (FcCharSetHasChar(faces[place].characters, character)) return place;
    }
    return std::nullopt;
}

const InstalledFace& fallbackAt(std::size_t place) {
    return candidates().at(place).face;
}

}  // namespace engine::detail

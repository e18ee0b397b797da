#include "engine/Image.h"

#include <SDL_image.h>

#include "engine/FileUtils.h"
#include "engine/detail/Pixels.h"
#include "engine/detail/Sdl.h"

namespace engine {
namespace {

using detail::SdlPtr;

constexpr int kLongestSide = 8192;

struct SdlAllocator {
    SDL_malloc_func allocate;
    SDL_calloc_func allocateCleared;
    SDL_realloc_func resize;
    SDL_free_func release;

    SdlAllocator() { SDL_GetMemoryFunctions(&allocate, &allocateCleared, &resize, &release); }
};

// The decoders allocate and clear whatever size a header claims before we can look at it, so a file of a few
// bytes could take gigabytes. Refusing the allocation stops that for every format alike.
void limitSdlAllocations() {
    static constexpr std::size_t kLargestPictureBytes = std::size_t{kLongestSide + 1} * kLongestSide * 4;
    static const SdlAllocator usual;
    const auto allocate = [](std::size_t bytes) {
        return bytes <= kLargestPictureBytes ? usual.allocate(bytes) : nullptr;
    };
    [[maybe_unused]] static const int installed =
        SDL_SetMemoryFunctions(allocate, usual.allocateCleared, usual.resize, usual.release);
}

// Downloads and photos come from outside, so they meet only the decoders that the service's pictures need.
SdlPtr<SDL_Surface> decodeSurface(const Data& encoded) {
    limitSdlAllocations();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), &SDL_RWclose);
    if (!stream) return nullptr;
    if (IMG_isPNG(stream.get())) return SdlPtr<SDL_Surface>(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return SdlPtr<SDL_Surface>(IMG_LoadJPG_RW(stream.get()));
    if (IMG_isWEBP(stream.get())) return SdlPtr<SDL_Surface>(IMG_LoadWEBP_RW(stream.get()));
    return nullptr;
}

Image::Memory*& memoryInUse() {
    static Image::Memory* memory = nullptr;
    return memory;
}

bool contains(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

}  // namespace

std::shared_ptr<const Bitmap> Image::decode(const Data& encoded) {
    const SdlPtr<SDL_Surface> decoded = decodeSurface(encoded);
    if (!decoded || std::min(decoded->w, decoded->h) < 1 || std::max(decoded->w, decoded->h) > kLongestSide) {
        return nullptr;
    }
    const SdlPtr<SDL_Surface> surface(SDL_ConvertSurfaceFormat(decoded.get(), detail::kBitmapFormat, 0));
    if (!surface) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(surface->w, surface->h);
    SDL_ConvertPixels(bitmap->width, bitmap->height, detail::kBitmapFormat, surface->pixels, surface->pitch,
                      detail::kBitmapFormat, bitmap->pixels.data(), detail::pitchOf(*bitmap));
    detail::premultiply(*bitmap);
    return bitmap;
}

void Image::useMemoryForTest(Memory* memory) {
    memoryInUse() = memory;
}

Image::Image(Bitmap bitmap) : bitmap_(std::make_shared<const Bitmap>(std::move(bitmap))) {}

Image* Image::createWithData(const Data& encoded) {
    std::shared_ptr<const Bitmap> bitmap = memoryInUse() ? memoryInUse()->fromData(encoded) : decode(encoded);
    return bitmap ? make<Image>(std::move(bitmap)) : nullptr;
}

Image* Image::createWithFile(const std::string& file) {
    if (Memory* memory = memoryInUse()) {
        if (std::optional<std::shared_ptr<const Bitmap>> bitmap = memory->fromFile(file)) {
            return *bitmap ? make<Image>(*std::move(bitmap)) : nullptr;
        }
    }
    return createWithData(FileUtils::getInstance()->getDataFromFile(file));
}

Image* Image::createFilled(Size size, Color4B color) {
    if (size.width < 1 || size.height < 1) return nullptr;
    const std::uint32_t opaque = 0xFF000000 | color.r << 16 | color.g << 8 | color.b;
    return make<Image>(
        Bitmap(static_cast<int>(size.width), static_cast<int>(size.height), detail::faded(opaque, color.a)));
}

int Image::getWidth() const {
    return bitmap_->width;
}

int Image::getHeight() const {
    return bitmap_->height;
}

Color4B Image::getPixel(int x, int y) const {
    if (!contains(*bitmap_, x, y)) return {};
    const std::uint32_t pixel = detail::unpremultiplied(bitmap_->row(y)[x]);
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

Image* Image::cutByMask(const Image& mask, Vec2 origin) const {
    Bitmap piece = *mask.bitmap_;
    const int left = static_cast<int>(std::lround(origin.x));
    const int top = getHeight() - static_cast<int>(std::lround(origin.y)) - piece.height;
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
            std::uint32_t& pixel = piece.row(y)[x];
            const bool inside = contains(*bitmap_, left + x, top + y);
            pixel = inside ? detail::faded(bitmap_->row(top + y)[left + x], pixel >> 24) : 0;
        }
    }
    return make<Image>(std::move(piece));
}

bool Image::saveToFile(const std::string& path) const {
    Bitmap straight = *bitmap_;
    detail::unpremultiply(straight);
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), straight.width, straight.height, 32,
                                           detail::pitchOf(straight), detail::kBitmapFormat));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine

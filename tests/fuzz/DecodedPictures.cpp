#include "tests/fuzz/DecodedPictures.h"

#include <string_view>

#include "engine/Bitmap.h"

namespace kovrane::fuzz {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{768} << 20;
constexpr std::size_t kMostFiles = 100'000;

}  // namespace

std::shared_ptr<const engine::Bitmap> DecodedPictures::fromData(const engine::Data& encoded) {
    const std::string_view bytes(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    std::vector<Picture>& alike = pictures_[std::hash<std::string_view>()(bytes)];
    for (const Picture& picture : alike) {
        if (picture.encoded == encoded) return picture.bitmap;
    }
    std::shared_ptr<const engine::Bitmap> bitmap = engine::Image::decode(encoded);
    const std::size_t size = encoded.size() + (bitmap ? bitmap->pixels.size() * sizeof(std::uint32_t) : 0);
    if (size <= kBudgetBytes - std::min(kBudgetBytes, bytes_)) {
        bytes_ += size;
        alike.push_back({encoded, bitmap});
    }
    return bitmap;
}

std::optional<std::shared_ptr<const engine::Bitmap>> DecodedPictures::fromFile(const std::string& file) {
    engine::FileUtils& files = *engine::FileUtils::getInstance();
    const std::optional<engine::FoundFile> found = files.findFile(file);
    if (!found) return std::nullopt;
    if (const auto known = files_.find(found->path);
        known != files_.end() && known->second.first == found->version) {
        return known->second.second;
    }
    std::shared_ptr<const engine::Bitmap> bitmap = fromData(files.getDataFromFile(found->path));
    if (files_.size() < kMostFiles) files_[found->path] = {found->version, bitmap};
    return bitmap;
}

}  // namespace kovrane::fuzz

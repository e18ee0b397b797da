#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace kovrane::fuzz {

// Every visit starts the client afresh, and would decode the same pictures again. This keeps them by their
// encoded bytes, failures included, up to a budget; past it, pictures are decoded as if nothing were kept.
// A file is known by its size and time as well, which spares reading it again: every file that is written
// anew gets a time of its own.
class DecodedPictures final : public engine::Image::Memory {
public:
    std::shared_ptr<const engine::Bitmap> fromData(const engine::Data& encoded) override;
    std::optional<std::shared_ptr<const engine::Bitmap>> fromFile(const std::string& file) override;

private:
    struct Picture {
        engine::Data encoded;
        std::shared_ptr<const engine::Bitmap> bitmap;
    };

    std::unordered_map<std::size_t, std::vector<Picture>> pictures_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, std::pair<engine::FileVersion, std::shared_ptr<const engine::Bitmap>>>
        files_;
};

}  // namespace kovrane::fuzz

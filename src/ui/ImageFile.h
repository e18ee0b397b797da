#pragma once

#include <string>

#include "core/PathId.h"
#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane {

// A picture as widgets take it: a path id, which is resolved on the spot, or a file name, used as it is.
class ImageFile {
public:
    ImageFile() = default;
    ImageFile(PathId id);
    ImageFile(std::string name) : name_(std::move(name)) {}
    ImageFile(const char* name) : name_(name) {}

    const std::string& getName() const { return name_; }
    bool empty() const { return name_.empty(); }

    // Never null. A picture that is missing, as all are before the configuration arrives, loads as a small
    // translucent placeholder, so that its widget can still be seen and clicked.
    engine::Texture2D* load() const;
    engine::Sprite* createSprite() const;
    // One of `frames` equally wide pictures that lie side by side in the file.
    engine::Sprite* createStripFrame(int frame, int frames) const;

private:
    std::string name_;
};

}  // namespace kovrane

#pragma once

#include <string>

#include "engine/Image.h"

namespace engine {

// A picture that sprites can share, with the name of the file it came from.
class Texture2D : public Ref {
public:
    explicit Texture2D(Image& image, std::string fileName = {});
    // Null for a null image.
    static Texture2D* createWithImage(Image* image);

    Size getContentSize() const { return {image_->getWidth(), image_->getHeight()}; }
    Image* getImage() const { return image_; }
    // As it was given to the cache; empty for a picture made in memory.
    const std::string& getFileName() const { return fileName_; }

private:
    RefPtr<Image> image_;
    std::string fileName_;
};

// Loads each picture file once.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Null for a missing or damaged file. A failure is not remembered: the file may be downloaded later.
    Texture2D* addImage(const std::string& file);
    void removeAllTextures() { textures_.clear(); }
    // Lets go, when the frame ends and what it removed has gone, of every picture that nothing else holds
    // then. A screen change calls this, so that the photos and banners of one visit do not pile up. A later
    // request loads the file again.
    void removeUnusedTextures() { removalDue_ = true; }
    // The director calls this at the end of every frame.
    void onFrameEnded();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    // In the order of their file names. Pictures come and go with every change of screen, and the room of
    // those that went is kept for those that follow.
    Vector<Texture2D> textures_;
    bool removalDue_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/Data.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

struct Bitmap;

// A decoded picture. Its pixels never change, and they are counted from the top-left corner.
class Image : public Ref {
public:
    explicit Image(Bitmap bitmap);
    explicit Image(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}
    // These answer null for anything that is not a picture of a sensible size.
    static Image* createWithData(const Data& encoded);
    static Image* createWithFile(const std::string& file);
    static Image* createFilled(Size size, Color4B color);
    // While on, each distinct file is decoded once for the life of the process and later requests share its
    // pixels. A program that starts the client many times over (the fuzzer) turns it on; everything else
    // decodes every time, so that memory follows what is shown.
    static void rememberDecoded(bool on);

    int getWidth() const;
    int getHeight() const;
    // Transparent outside the picture.
    Color4B getPixel(int x, int y) const;
    const std::shared_ptr<const Bitmap>& getBitmap() const { return bitmap_; }

    // The part of this picture under the mask's shape, as large as the mask. `origin` is where the mask's
    // bottom-left corner lies, measured like a node's position from this picture's bottom-left corner.
    Image* cutByMask(const Image& mask, Vec2 origin) const;
    // Writes a PNG file.
    bool saveToFile(const std::string& path) const;

private:
    std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace engine

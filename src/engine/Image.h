#pragma once

#include <memory>
#include <optional>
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
    // The pixels of an encoded picture; null for anything that is not a picture of a sensible size.
    static std::shared_ptr<const Bitmap> decode(const Data& encoded);

    // Decoded pictures that a program which starts the client many times over keeps from one start to the
    // next, so that pixels which never change are decoded once. The client itself decodes every time, so that
    // its memory follows what is shown.
    class Memory {
    public:
        // The pixels of these bytes, as `decode` gives them.
        virtual std::shared_ptr<const Bitmap> fromData(const Data& encoded) = 0;
        // The pixels of the file by this name; nothing when no such file is found.
        virtual std::optional<std::shared_ptr<const Bitmap>> fromFile(const std::string& file) = 0;

    protected:
        ~Memory() = default;
    };
    // Pictures are taken from this one from now on; nullptr goes back to decoding every time.
    static void useMemoryForTest(Memory* memory);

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

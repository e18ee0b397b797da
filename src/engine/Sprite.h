#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

struct ImagePaint;

// Shows a texture, or a rectangle of one, anchored at its centre. Without a texture it is a plain container.
// Texture rectangles are measured from the picture's top-left corner.
class Sprite : public Node {
public:
    explicit Sprite(Texture2D* texture = nullptr);
    // Stays empty if the file is missing.
    explicit Sprite(const std::string& file);

    static Sprite* create() { return make<Sprite>(); }
    // These answer null for a missing file or a null texture.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    // Both show the whole new picture and take its size, keeping scale, anchor and flips. A missing file or a
    // null texture empties the sprite.
    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Also sets the content size. Setting the content size alone does not stretch the picture.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return rect_; }
    // The file of the current texture, or empty.
    const std::string& getFileName() const;

    // Flipping mirrors the picture in place and leaves the children alone.
    void setFlippedX(bool flipped) { assign(flippedX_, flipped); }
    void setFlippedY(bool flipped) { assign(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;
    // Needs a texture.
    ImagePaint paint() const;

private:
    friend class ProgressTimer;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

// Groups sprites that are cut from one texture.
class SpriteBatchNode : public Node {
public:
    explicit SpriteBatchNode(Texture2D* texture) : texture_(texture) {}
    // Null for a missing file.
    static SpriteBatchNode* create(const std::string& file);

    Texture2D* getTexture() const { return texture_; }

private:
    RefPtr<Texture2D> texture_;
};

}  // namespace engine

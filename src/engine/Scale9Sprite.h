#pragma once

#include "engine/Sprite.h"

namespace engine {

// A frame that stretches to its content size while its corners keep theirs, without seams at any window size.
class Scale9Sprite : public Sprite {
public:
    // `capInsets` is the centre rectangle, from the picture's top-left corner. It is cut to the picture, and
    // an empty one means the middle third.
    explicit Scale9Sprite(Texture2D* texture = nullptr, const Rect& capInsets = {});

    static Scale9Sprite* create() { return make<Scale9Sprite>(); }
    // Null for a missing file.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = {});

    void setCapInsets(const Rect& capInsets) { assign(capInsets_, capInsets); }
    Rect getCapInsets() const { return capInsets_; }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    Rect capInsets_;
};

}  // namespace engine

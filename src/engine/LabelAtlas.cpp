#include "engine/LabelAtlas.h"

#include "engine/Canvas.h"

namespace engine {

LabelAtlas::LabelAtlas(std::string text, const std::string& charMapFile, int itemWidth, int itemHeight,
                       char firstCharacter)
    : texture_(TextureCache::getInstance()->addImage(charMapFile)),
      item_(std::max(itemWidth, 1), std::max(itemHeight, 1)),
      firstCharacter_(firstCharacter) {
    setString(std::move(text));
}

LabelAtlas* LabelAtlas::create(std::string text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, char firstCharacter) {
    return make<LabelAtlas>(std::move(text), charMapFile, itemWidth, itemHeight, firstCharacter);
}

void LabelAtlas::setString(std::string text) {
    text_ = std::move(text);
    changedHere();
    setContentSize({item_.width * text_.size(), item_.height});
}

void LabelAtlas::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    const int columns = static_cast<int>(texture_->getContentSize().width / item_.width);
    const int rows = static_cast<int>(texture_->getContentSize().height / item_.height);
    for (std::size_t place = 0; place < text_.size(); ++place) {
        const int cell = text_[place] - firstCharacter_;
        if (cell < 0 || cell >= columns * rows) continue;
        const int row = cell / columns;
        const Vec2 corner{cell % columns * item_.width, row * item_.height};
        canvas.draw(ImagePaint{.bitmap = texture_->getImage()->getBitmap(), .source = {corner, item_}},
                    {{place * item_.width, 0}, item_}, nodeToWorld, getColor(), getOpacity());
    }
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

// One line of text from a picture that holds equal cells for consecutive characters. Anchored bottom-left.
// A character that the picture lacks leaves a gap, and so does every character if the file is missing.
class LabelAtlas : public Node {
public:
    LabelAtlas(std::string text, const std::string& charMapFile, int itemWidth, int itemHeight,
               char firstCharacter);
    // Never null.
    static LabelAtlas* create(std::string text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              char firstCharacter);

    void setString(std::string text);
    const std::string& getString() const { return text_; }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    std::string text_;
    RefPtr<Texture2D> texture_;
    Size item_;
    char firstCharacter_;
};

}  // namespace engine

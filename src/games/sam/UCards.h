#pragma once

#include <string>

#include "core/Types.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "games/table/CardBytes.h"

namespace kovrane {

// A row of overlapping face-up cards above a caption.
class UCards : public engine::Layer {
public:
    // The number only sizes the row; further cards run past its right edge.
    explicit UCards(int slots);

    void showCards(const std::string& caption, const CardBytes& cards);
    void clear();

private:
    RefPtr<engine::Node> cardHolder_;
    RefPtr<engine::Label> caption_;
};

}  // namespace kovrane

#pragma once

#include "games/pohker/FiveCardScene.h"

namespace kovrane {

class TurnBoard;

// The table for five at which each seat collects five cards.
class XiBirdto : public FiveCardScene {
public:
    explicit XiBirdto(TurnBoard& board);

    // In a box above the own cards.
    void showNotice(const std::string& text);
    void hideNotice();

private:
    void clearGameView() override;

    RefPtr<engine::Node> notice_;
};

}  // namespace kovrane

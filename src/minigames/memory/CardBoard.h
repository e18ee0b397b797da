#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "minigames/memory/Levels.h"
#include "minigames/memory/Round.h"
#include "ui/OLayer.h"

namespace kovrane::memory {

// Shows the cards of a round and tells which of them is touched.
class CardBoard : public OLayer {
public:
    CardBoard(std::string cardPrefix, Callback<int> onCardTouched);

    // Replaces the cards by a full board that lies face down.
    void layOut(LevelShape shape);
    void showCards(const std::vector<Round::Card>& cards);

private:
    void dispatchTouchBegan(const engine::Touch& touch) override;
    std::string getCardPath(const Round::Card& card) const;

    std::string cardPrefix_;
    Callback<int> onCardTouched_;
    std::vector<RefPtr<engine::Sprite>> sprites_;
};

}  // namespace kovrane::memory

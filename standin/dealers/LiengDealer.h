#pragma once

#include "standin/dealers/BettingDealer.h"

namespace standin {

// Lieng: three hidden cards each and one round of betting. A triple beats a straight, which beats three face
// cards, which beat the points of any other hand.
class LiengDealer : public BettingDealer {
public:
    static constexpr int kGameType = 16;

    explicit LiengDealer(Table& table);

    void deal() override;
    void describe() override;

private:
    void onBettingOver() override { settle(); }
    std::int64_t strength(const Hand& hand) const override;
};

}  // namespace standin

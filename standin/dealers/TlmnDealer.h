#pragma once

#include "standin/dealers/ShedDealer.h"

namespace standin {

// Both kinds of Tien Len: the first is played to the last place, the second ends with the winner.
class TlmnDealer : public ShedDealer {
public:
    static constexpr int kForPlaces = 5;
    static constexpr int kForCards = 6;

    explicit TlmnDealer(Table& table)
        : ShedDealer(table, {.playsForPlaces = table.settings.gameType == kForPlaces}) {}

private:
    std::optional<Play> classify(const Bytes& cards) const override;
    bool beats(const Play& play, const Play& last) const override;
    bool goesOutOfTurn(const Play& play) const override { return play.type == kFourPairs; }
};

}  // namespace standin

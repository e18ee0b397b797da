#pragma once

#include <array>
#include <span>

#include "games/betting/CardRow.h"
#include "games/betting/ChipStacks.h"
#include "games/table/TableScene.h"

namespace kovrane {

// The seat panels of the tables for six, and the bets in front of them.
inline constexpr std::array<SeatLayout, 6> kSixSeats{
    {{{126, 91}}, {{659, 100}}, {{705, 235}}, {{547, 385}}, {{168, 385}}, {{24, 229}}}};
inline constexpr std::array<Vec2, 6> kSixBets{
    {{218, 160}, {556, 160}, {602, 219}, {453, 313}, {249, 313}, {110, 208}}};

// Where a seat's cards lie.
struct RowPlace {
    Rect box() const { return {position, layout.size}; }

    Vec2 position;
    RowLayout layout;
};

// A table at which each seat has a row of cards and a bet, around a pot.
class BettingScene : public TableScene {
public:
    template <class Row = CardRow>
    Row& seatCards(int position) const {
        return static_cast<Row&>(*seatCards_[position]);
    }
    SeatBet& seatBet(int position) const { return *seatBets_[position]; }
    PotBet& potBet() const { return *potBet_; }

protected:
    using TableScene::TableScene;

    void clearGameView() override;

    // Adds `Row(layout, args…)` for each view.
    template <class Row, class... Args>
    void addRows(std::span<const RowPlace> places, const Args&... args) {
        for (const RowPlace& place : places) {
            seatCards_.emplace_back(add<Row>(place.layout, args...))->setPosition(place.position);
        }
    }
    template <class Bet = SeatBet>
    void addBets(std::span<const Vec2> positions) {
        for (const Vec2 position : positions) seatBets_.emplace_back(add<Bet>())->setPosition(position);
    }
    // Draws the user's own cards over everything added so far, the control bar included, whose slider reaches
    // over a growing hand. What comes later, such as a bubble or a menu, still lies over them.
    void bringOwnCardsForward() { reorderChild(seatCards_.front(), 0); }
    template <class Pot = PotBet>
    void addPot(Vec2 position) {
        potBet_ = add<Pot>();
        potBet_->setPosition(position);
    }

private:
    engine::Vector<CardRow> seatCards_;
    engine::Vector<SeatBet> seatBets_;
    RefPtr<PotBet> potBet_;
};

}  // namespace kovrane

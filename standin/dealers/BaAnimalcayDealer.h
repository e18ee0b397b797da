#pragma once

#include <map>

#include "standin/table/Table.h"

namespace standin {

// BaAnimalcay: everybody bets against the banker and gets three cards, whose sum counts from 1 to 10. The
// bank moves on after each hand.
class BaAnimalcayDealer : public Dealer {
public:
    static constexpr int kGameType = 15;

    explicit BaAnimalcayDealer(Table& table) : table_(table) {}

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;
    void describe() override;
    Bytes cardsOf(const Seat& seat) const override {
        const auto hand = hands_.find(seat.number);
        return hand == hands_.end() ? Bytes{} : hand->second.cards;
    }

private:
    enum class Status { Betting = 0, Waiting = 1, Holding = 2, Shown = 3 };

    struct Hand {
        Status status = Status::Betting;
        int bet = 0;
        Bytes cards;
    };

    void bet(Seat& seat, int amount);
    void dealCards();
    void show(Seat& seat);
    void settle();
    // When a seat moves unasked: the opponents one after another, the user when the time is up.
    double patience(const Seat& seat) const;
    bool allAre(Status status) const;
    bool isOpen(const Seat& seat) const;

    Table& table_;
    std::map<int, Hand> hands_;
    int bankerSeat_ = 0;
};

}  // namespace standin

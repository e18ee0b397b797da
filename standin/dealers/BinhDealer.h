#pragma once

#include <vector>

#include "standin/dealers/BinhHands.h"
#include "standin/table/Table.h"

namespace standin {

// Binh. Each row wins a stake from every player whose row it beats, and a mis-set player loses all three. A
// special is paid beforehand, and its holder takes no part in the rows.
class BinhDealer : public Dealer {
public:
    static constexpr int kGameType = 11;

    explicit BinhDealer(Table& table);

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;
    void describe() override;
    Bytes cardsOf(const Seat& seat) const override {
        const auto holding = holdings_.find(seat.number);
        return holding == holdings_.end() ? Bytes{} : holding->second.cards;
    }

private:
    struct Holding {
        // Valid only until the game is finished, when its player may stand up.
        Seat* seat;
        Bytes cards;
        bool isArranged = false;
        bool isOpen = false;
        int special = binh::kNoSpecial;
        binh::Rows rows;
        std::array<int, binh::kRows> gains{};
    };

    Holding& holdingOf(const Seat& seat) { return holdings_.at(seat.number); }
    void startArranging();
    void onArranged(Holding& holding);
    void onTimeUp(Holding& holding);
    void compareWhenAllArranged();
    // Answers whether there was one.
    bool paySpecials();
    void payRows();
    int pay(Holding& loser, Holding& winner, int stakes);
    Bytes rowResults(int row) const;
    void finish();

    Table& table_;
    // By seat number.
    std::map<int, Holding> holdings_;
};

}  // namespace standin

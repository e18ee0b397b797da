#pragma once

#include <map>

#include "standin/table/Table.h"

namespace standin {

// The betting of the games that are played in turns: antes, rounds of calls, raises and folds, and the pot
// with its side pots. A game deals the cards, says what a hand is worth and writes its own records.
class BettingDealer : public Dealer {
public:
    void onAction(int subCommand, Reader& arguments) override;
    Bytes cardsOf(const Seat& seat) const override {
        const auto hand = hands_.find(seat.number);
        return hand == hands_.end() ? Bytes{} : hand->second.cards;
    }

protected:
    struct Hand {
        Bytes cards;
        // All that the player has put in during this hand.
        int bet = 0;
        bool folded = false;
        // In the running round of betting.
        bool hasActed = false;
    };

    // The sub-commands of raise, all-in and fold follow that of the call.
    BettingDealer(Table& table, int callSubCommand) : table_(table), callSubCommand_(callSubCommand) {}

    // Begins a hand without cards: everybody puts in the stake.
    void collectAntes();
    // Who opens the next round of betting; Table::kNobody when fewer than two players could still bet.
    int firstToAct();
    // The client has been told who is first to act. The clock starts once it has had time to deal.
    void openBetting(double dealSeconds);
    // Shares out the pot and ends the game.
    void settle();

    // The round is over, and at least two players are left: deal on, or settle.
    virtual void onBettingOver() = 0;
    // The greater wins; equals split the pot.
    virtual std::int64_t strength(const Hand& hand) const = 0;
    // What follows the pot in the data of a game's end.
    virtual Bytes afterPot() const { return {}; }

    // Null between hands and for a player who was not dealt in.
    Hand* findHand(const Seat& seat);
    Hand& handOf(const Seat& seat) { return hands_.at(seat.number); }
    // Those who have not folded.
    std::vector<Seat*> contenders();
    // Whether the user may see all of this player's cards: the own ones, and those of a showdown.
    bool isOpen(const Seat& seat);
    int betLevel() const { return betLevel_; }
    int pot() const;

    Table& table_;

private:
    enum class Move { Call, Raise, AllIn, Fold };

    bool canBet(const Seat& seat);
    Seat* nextToAct(int afterSeat);
    void prompt(Seat& seat);
    void playUnasked(Seat& seat);
    void play(Seat& seat, Move move, int raise = 0);
    int putIn(Seat& seat, std::int64_t amount);
    void sharePot();

    int callSubCommand_;
    std::map<int, Hand> hands_;
    int betLevel_ = 0;
    // The players take turns to open: the first one after this seat does.
    int buttonSeat_ = 0;
    int movesMade_ = 0;
    bool isBetting_ = false;
    bool isShowdown_ = false;
};

}  // namespace standin

#pragma once

#include <algorithm>
#include <vector>

#include "standin/table/Table.h"

namespace standin {

// Deals the meld game. Everybody has four turns, in the last of which the melds are laid down, and the fewest
// points win unless somebody goes out before. A take costs the discarder a stake at once, and two in the last
// round.
class TaBirdlaDealer : public Dealer {
public:
    static constexpr int kGameType = 13;

    explicit TaBirdlaDealer(Table& table) : table_(table) {}

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;
    void describe() override;
    Bytes cardsOf(const Seat& seat) const override {
        const auto hand = std::ranges::find(hands_, &seat, &Hand::seat);
        return hand == hands_.end() ? Bytes{} : hand->cards;
    }

private:
    // What the player on turn does next. One who may lay down or send may also discard straight away.
    enum class Step { Draw, LayDown, Send, Discard, Over };
    enum class Ending { ByPoints = 1, WentOut = 2, ThreeTaken = 4, AfterLastRoundTake = 5 };

    struct Hand {
        Seat* seat = nullptr;
        // With the taken ones.
        Bytes cards;
        Bytes taken;
        Bytes discards;
        std::vector<Bytes> melds;
        int takes = 0;
        bool paysForAll = false;
    };

    struct Send {
        int ownerId = 0;
        int meldIndex = 0;
        Bytes cards;
    };

    Hand& current() { return hands_[turn_ % hands_.size()]; }
    Hand& previous() { return hands_[(turn_ + hands_.size() - 1) % hands_.size()]; }
    int round() const { return static_cast<int>(turn_ / hands_.size()) + 1; }
    Bytes seatData(const Hand& hand, bool isOpen, int points);

    // Each answers false, and changes nothing, for a move that is against the rules.
    bool tryMove(int subCommand, Reader& arguments);
    bool draw();
    bool take();
    bool discard(int card);
    bool layDown(const std::vector<Bytes>& laid);
    bool send(const std::vector<Send>& sends);
    bool declare();

    void goOn(Step step);
    void afterDrawing();
    void moveForCurrent();
    std::vector<Send> chooseSends();

    void pay(Hand& payer, Hand& winner, int stakes);
    void finishByPoints();
    void finishByGoingOut();
    void finish(Ending ending);

    Table& table_;
    // In the order of play, from the opener.
    std::vector<Hand> hands_;
    Bytes deck_;
    std::size_t turn_ = 0;
    Step step_ = Step::Over;
    int lastDiscard_ = -1;
    int lastRoundTakerId_ = Table::kNobody;
    int lastWinnerId_ = Table::kNobody;
};

}  // namespace standin

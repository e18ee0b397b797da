#pragma once

#include <map>
#include <optional>
#include <vector>

#include "standin/table/Table.h"

namespace standin {

// Deals a game in which the players take turns to beat the last play until somebody has no cards left. It
// knows turns, tricks, cuts and payments; a subclass says which cards make a play and which play beats which.
class ShedDealer : public Dealer {
public:
    struct Style {
        int handSize = 13;
        // The sub-command that gives the turn. Those of a play, a cut and a pass follow it.
        int turnCommand = 1;
        // The others play on for the places, and whoever has not played by the time of the win is put out.
        // Otherwise the first to go out ends the game and is paid for every card that is left.
        bool playsForPlaces = false;
    };

    ShedDealer(Table& table, Style style) : table_(table), style_(style) {}

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;
    void describe() override;
    Bytes cardsOf(const Seat& seat) const override {
        const auto hand = hands_.find(seat.userId());
        return hand == hands_.end() ? Bytes{} : hand->second.cards;
    }

protected:
    enum Type { kSingle = 1, kPair, kTriple, kStraight, kThreePairs, kFourOfAKind, kFourPairs };
    static constexpr int kTopRank = 12;

    struct Play {
        int type = 0;
        // The card that decides comes first.
        Bytes cards;
        int userId = 0;
    };

    struct Hand {
        // Highest first.
        Bytes cards;
        int place = 0;
        bool hasPassed = false;
    };

    // The cards are sorted highest first, and there is at least one.
    virtual std::optional<Play> classify(const Bytes& cards) const = 0;
    virtual bool beats(const Play& play, const Play& last) const = 0;
    virtual bool allows(const Hand&, const Play&) const { return true; }
    virtual bool goesOutOfTurn(const Play&) const { return false; }
    // The move of an opponent, or of a user whose time is up. Nothing is a pass.
    virtual std::optional<Play> choosePlay(int userId) const;
    // The last card of the deal has landed.
    virtual void onDealt() { giveTurn(table_.turnUserId); }
    // The play is on the table and was reported. Answers false to end the game now.
    virtual bool goesOnAfter(const Play&) { return true; }
    // Sets every player's result and moves the money. Answers the kind of ending.
    virtual int settle();
    // A seat's bytes between its place and its cards, and the table's bytes around the plays.
    virtual Bytes seatExtras(int /*userId*/) const { return {}; }
    virtual Bytes tableData(const Bytes& plays) const { return Writer().raw(plays).byte(0); }

    static int rank(int card) { return card / 4; }
    // Whether the cards come in groups of `width` of one rank, each a rank below the one before.
    static bool isRun(const Bytes& cards, std::size_t width);
    // One card, two to four of a kind, or a straight below the top rank.
    static std::optional<Play> classifyPlain(const Bytes& cards);

    // Every play that can be made of some of these cards, whatever lies on the table.
    std::vector<Play> playsIn(const Bytes& hand) const;
    // Starts the player's time. The client is not told.
    void giveTurn(int userId);
    void pay(Seat& loser, Seat& winner, int stakes);
    void finish();

    Table& table_;
    // By user id.
    std::map<int, Hand> hands_;
    std::vector<Play> trick_;

private:
    int chooseOpener() const;
    bool isLegal(const Play& play) const;
    std::optional<Play> readPlay(int userId, Reader& arguments) const;
    void moveFor(int userId);
    void play(const Play& play);
    void pass(int userId);
    std::vector<int> takePlace(Hand& hand);
    int nextPlayer(int afterUserId, bool skipsPassed) const;
    // Finds who is next and whether the trick ends, and adds both to the report of a move.
    int handOver(int moverId, Writer& report);
    bool isOver() const;

    Style style_;
    int lastWinnerId_ = 0;
    bool takesMoves_ = false;
};

}  // namespace standin

#pragma once

#include "model/OBoard.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {

// A visit to a table of a shedding game. At a scripted table the user sits on seat 1.
class ShedJourney : public TableJourney {
protected:
    struct Dialect {
        GameType game;
        int playCommand = 0;
        // In a seat's bytes, between the place and the cards.
        Bytes seatExtras;
    };

    enum Type { kSingle = 1, kPair, kStraight = 4, kFourOfAKind = 6, kFourPairRun };
    static constexpr int kMe = 1;

    struct Ending {
        int nextSeat = 0;
        bool clearsTable = false;
        int place = 0;
        std::vector<int> putOutSeats;
    };

    explicit ShedJourney(Dialect dialect) : dialect_(std::move(dialect)) {}

    Bytes seatBytes(const Bytes& cards, int place = 0) const {
        return Writer().byte(place).raw(dialect_.seatExtras).raw(counted(cards));
    }

    // The others hold as many cards as the user.
    void giveHands(const Bytes& own) {
        for (auto& [number, taken] : table().seats()) {
            taken.data = seatBytes(number == kMe ? own : Bytes(own.size(), kHidden));
        }
    }

    // A game of three that has been dealt.
    void startWith(const Bytes& own, int firstSeat = kMe) {
        enterTable(arrangeTable(dialect_.game, kMe, {2, 3}));
        giveHands(own);
        table().start(idAt(firstSeat));
        waitForDeal(3 * static_cast<int>(own.size()));
    }

    Bytes fromTypeOn(int type, const Bytes& cards, const Ending& ending) const {
        Writer out;
        out.byte(type).raw(counted(cards)).byte(ending.place);
        if (dialect_.game == GameType::Tlmn) {
            out.byte(static_cast<int>(ending.putOutSeats.size()));
            for (const int number : ending.putOutSeats) out.int32(idAt(number));
        }
        return out.byte(ending.clearsTable).int32(ending.nextSeat ? idAt(ending.nextSeat) : -1);
    }

    Bytes playBody(int number, int type, const Bytes& cards, const Ending& ending) const {
        return Writer().int32(idAt(number)).raw(fromTypeOn(type, cards, ending));
    }

    // Reports the play and lets its cards land.
    void plays(int number, int type, const Bytes& cards, const Ending& ending) {
        act(number, dialect_.playCommand, playBody(number, type, cards, ending));
        wait(0.4f);
    }

    // The seats in the order of their places. Everybody pays the winner the same.
    void finishWith(const std::vector<int>& ranking, int endKind = 1) {
        int place = 0;
        for (const int number : ranking) {
            seat(number).result = ++place;
            table().credit(seat(ranking.front()), -table().credit(seat(number), -kLoss));
        }
        table().finish(endKind, Writer().number(0).int32(0));
    }
    static constexpr int kLoss = 1500;

    static std::vector<int> ownCards() { return shownCards(CardSet::Large); }
    // The faces in the middle and beside the other seats.
    static std::vector<int> openCards() {
        std::vector<int> cards = shownCards(CardSet::Small);
        std::erase(cards, kFaceDownCard);
        return cards;
    }

    // Ends a game of four in which everybody else is left with these many cards, and checks that no title,
    // amount or played card lies on the corner that names one of them.
    void expectReadableResult(int cardsLeft);

    enum class Buttons { None, Lead, PlayAndPass, Mixed };
    static Buttons buttons() {
        const bool lead = shows(PathId::LeadButton);
        const bool play = shows(PathId::PlayButton);
        if (play != shows(PathId::PassButton) || (lead && play)) return Buttons::Mixed;
        return lead ? Buttons::Lead : play ? Buttons::PlayAndPass : Buttons::None;
    }

    // Against the dealer.

    static constexpr float kLongestGame = 600;
    // Answers false when the game ends first.
    bool waitForTurn();
    // Plays the lowest cards that the rules accept, as many as the last play has, or passes.
    void takeTurn();
    int moneyAtTable() const;
    void expectServersBalances() const;

private:
    Dialect dialect_;
};

}  // namespace kovrane

#pragma once

#include "tests/journeys/support/BettingJourney.h"

namespace kovrane {

// The user sits on seat 1 and plays for 100 against seats 2 and 4, or against whom the hand names.
class FiveCardJourney : public BettingJourney {
protected:
    // The balance that the next hand is played for.
    standin::MoneyKind moneyKind = standin::MoneyKind::First;

    static constexpr int kCall = 3;
    static constexpr int kRaise = 4;
    static constexpr int kAllIn = 5;
    static constexpr int kFold = 6;
    static constexpr int kDealRound = 7;
    static constexpr int kDealRest = 8;
    static constexpr int kPair = 2;
    static constexpr PathId kPairPicture{507};

    void setRecord(int number, const Bytes& cards, int kind = 0, const Bytes& winningCards = {}) {
        Writer record;
        record.byte(1).byte(1).byte(kind).zeros(2).int32(100).int32(table().money(seat(number)));
        seat(number).data = record.raw(counted(cards)).raw(counted(winningCards));
    }

    // The user's cards are 12 and 20.
    void startHand(GameType game, int firstSeat, std::initializer_list<int> opponents = {2, 4}) {
        standin::Table& arranged = arrangeTable(game, 1, opponents);
        arranged.settings.moneyKind = moneyKind;
        enterTable(arranged);
        std::vector<int> players{1};
        players.insert(players.end(), opponents);
        for (const int number : players) {
            table().credit(seat(number), -100);
            setRecord(number, number == 1 ? Bytes{12, 20} : Bytes(2, kHidden));
        }
        table().start(firstSeat ? idAt(firstSeat) : kNobody);
        settle();
    }

    void setResult(int number, int place, int change) {
        table().credit(seat(number), change - seat(number).change);
        seat(number).result = place;
    }

    void finish(int endKind, int pot, const Bytes& rest = {}) {
        table().finish(endKind, Writer().number(0).int32(pot).raw(rest));
        settle();
    }

    std::string said(int number, const std::string& words) const {
        return playerAt(number).name + " " + words;
    }

    // The height of each card of a row above the row's base.
    static std::vector<float> lifts(const engine::Node& row) {
        std::vector<float> heights;
        for (const engine::Node* card : row.getChildren()) heights.push_back(card->getPositionY());
        return heights;
    }

    // Raises, calls, folds, lets the time run out and goes all in, a hand each. `prepare` runs before each
    // move.
    void playEveryWay(const std::string& name, const std::function<void()>& prepare) {
        for (const PathId move : {PathId::RaiseButton, PathId::CallButton, PathId::FoldButton}) {
            playHand([&] {
                prepare();
                if (!shows(move)) return;
                snapshot(name + "_turn");
                tap(move);
            });
        }
        playHand([] {});
        playHand([&] {
            prepare();
            if (shows(PathId::AllInButton)) tap(PathId::AllInButton);
        });
    }
};

}  // namespace kovrane

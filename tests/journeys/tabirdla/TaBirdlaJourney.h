#pragma once

#include <algorithm>

#include "games/tabirdla/TaBirdlaBoard.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {

// A visit to the meld game. At a scripted table the user has seat 1, and follows seat 4.
class TaBirdlaJourney : public TableJourney {
protected:
    using Buttons = std::vector<PathId>;
    using Moves = std::vector<Bytes>;

    static constexpr PathId kArrange{218};
    static constexpr PathId kTake{219};
    static constexpr PathId kDiscard{220};
    static constexpr PathId kDraw{222};
    static constexpr PathId kLayDown{223};
    static constexpr PathId kSend{225};
    static constexpr PathId kDeclare{228};
    static constexpr float kFlightSeconds = 0.5f;

    enum Update { kTurnChanges, kDiscards, kTakes, kDraws, kLaysDown, kSends };

    struct SeatData {
        Bytes hand = Bytes(9, kHidden);
        int turnFlags = 0;
        Bytes discards;
        Bytes taken;
        std::vector<Bytes> melds;
        int points = 255;
        int resultKind = 0;

        Bytes bytes() const {
            Writer out;
            out.byte(0).byte(points).byte(turnFlags);
            const auto list = [&out](const Bytes& cards) { out.raw(counted(cards)); };
            for (const Bytes& cards : {hand, discards, taken}) list(cards);
            out.byte(static_cast<int>(melds.size()));
            std::ranges::for_each(melds, list);
            return out.byte(resultKind);
        }
    };

    static Bytes progress(int round, int lastDiscard = -1, int takerId = -1) {
        return Writer().int32(7).byte(15).byte(lastDiscard).byte(round).int32(takerId);
    }

    void sitDown() { enterTable(arrangeTable(GameType::TaBirdla, 1, {2, 3, 4})); }

    // Starts the deal, without waiting for its end.
    void deal(const Bytes& hand, int opener) {
        for (int number = 1; number <= 4; ++number) {
            seat(number).data =
                SeatData{number == 1 ? hand : Bytes(number == opener ? 10 : 9, kHidden)}.bytes();
        }
        table().start(idAt(opener), progress(0));
        settle();
    }

    // Finds the user in the middle of a game.
    void resume(const std::vector<SeatData>& seats, int seatOnTurn, const Bytes& gameData) {
        if (screen() != Screen::Board) sitDown();
        for (std::size_t i = 0; i < 4; ++i) {
            standin::Seat& taken = seat(static_cast<int>(i) + 1);
            taken.state = standin::SeatState::Playing;
            taken.data = (i < seats.size() ? seats[i] : SeatData{}).bytes();
        }
        table().state = standin::TableState::Playing;
        table().turnUserId = idAt(seatOnTurn);
        table().data = gameData;
        table().sendSnapshot();
        settle();
    }

    void actAndLand(int seatNumber, Update update, const Bytes& body) {
        act(seatNumber, update, body);
        wait(kFlightSeconds);
    }
    Bytes discardOf(int card, int nextSeat) const { return Writer().byte(card).int32(idAt(nextSeat)); }
    // The victim pays 100 and is left with 900; the taker gains 95 and has 5095.
    Bytes takeOf(int round, int card, int victimSeat) const {
        return Writer()
            .byte(round)
            .byte(card)
            .int32(idAt(victimSeat))
            .byte(0)
            .int32(100)
            .int32(5095)
            .int32(900)
            .int32(95);
    }

    // The moves on offer, from right to left.
    static Buttons buttons() {
        Buttons shown{kTake, kDiscard, kDraw, kLayDown, kSend, kDeclare};
        std::erase_if(shown, [](PathId button) { return !shows(button); });
        std::ranges::sort(shown, {}, [](PathId button) { return -boxOf(button).origin.x; });
        return shown;
    }

    TaBirdlaPlayer& player(int seatNumber) const {
        return static_cast<TaBirdlaPlayer&>(playerAt(seatNumber));
    }
    static TaBirdlaPlayer& own() { return static_cast<TaBirdlaPlayer&>(*board().getOwnPlayer()); }
    static CardBytes raised() { return own().handView().getSelectedCards(); }
    static bool showsSmall(int card) { return shows(cardPicture(card, CardSet::Small)); }
};

}  // namespace kovrane

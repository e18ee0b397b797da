#pragma once

#include <optional>
#include <vector>

#include "games/shedding/Combo.h"

// The messages of the shedding games as plain values. A reader answers nothing for a message that is cut
// short or names a card that does not exist.
namespace kovrane {

// The games number these in the same order, but from different starts.
enum class ShedMove { Turn, Play, Cut, Pass, TableCleared };

// How a game's messages differ from those of the others.
struct ShedWire {
    // The sub-command of ShedMove::Turn.
    int firstSubCommand = 1;
    bool listsPutOut = false;
    // A cut ends with the change to show at the cutter's seat.
    bool reportsCutterGain = false;
    // In a seat's bytes, between the place and the cards.
    int seatExtraBytes = 0;

    ShedMove moveOf(int subCommand) const { return ShedMove{subCommand - firstSubCommand}; }
    int subCommandOf(ShedMove move) const { return firstSubCommand + static_cast<int>(move); }
};

// How a play, a cut and a pass end.
struct HandOver {
    bool clearsTable = false;
    int nextUserId = 0;
};

// What the owner of the beaten play pays for a cut.
struct CutPayment {
    int amount = 0;
    int victimMoney = 0;
    int cutterMoney = 0;
    int cutterGain = 0;
};

struct PlayReport {
    Play play;
    // 0 while the player stays in the game.
    int place = 0;
    std::vector<int> putOutUserIds;
    HandOver handOver;
    // Only a cut has one.
    std::optional<CutPayment> payment;
};

// What a seat's bytes say.
struct SeatCards {
    int place = 0;
    engine::Data extras;
    // Some or all may be face down.
    CardBytes hand;
};

std::optional<int> readTurn(DantaInChim& body);
std::optional<PlayReport> readPlay(DantaInChim& body, const ShedWire& wire);
std::optional<PlayReport> readCut(DantaInChim& body, const ShedWire& wire);
std::optional<HandOver> readPass(DantaInChim& body);
// The list of plays in the description of a table.
std::optional<Trick> readTrick(DantaInChim& data);
std::optional<SeatCards> readSeatCards(DantaInChim& data, const ShedWire& wire);

DataOutChim playRequest(const Combo& combo, const Trick& trick, const ShedWire& wire);
DataOutChim passRequest(const ShedWire& wire);

}  // namespace kovrane

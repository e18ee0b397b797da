#pragma once

#include "games/betting/BettingMessages.h"

// What only BaAnimalcay and Lieng put on the wire.
namespace kovrane {

enum class BaAction { Bet = 0, Deal = 1, Show = 2 };

// The values of a BaAnimalcay hand status at which the server waits for the player.
inline constexpr int kMustBet = 0;
inline constexpr int kMustShow = 2;

// The places of a result.
enum class Verdict { Win = 1, Draw = 2, Loss = 3 };
std::optional<Verdict> verdictOf(int resultPlace);

HandRecord readBaAnimalcayRecord(DantaInChim& data);
HandRecord readLiengRecord(DantaInChim& data);

struct DealtHand {
    int userId = 0;
    CardBytes cards;
};

// Nothing when it is cut short.
std::optional<std::vector<DealtHand>> readDeal(DantaInChim& body);

}  // namespace kovrane

#include "core/CardImages.h"

#include <cstdint>
#include <optional>

#include "core/Hooks.h"
#include "core/RPath0.h"

namespace kovrane {
namespace {

// A set holds its back, then its faces from the threes up to the twos, four suits to a rank.
constexpr PathId kSmallBack{774};
constexpr PathId kLargeBack{827};
constexpr int kSuits = 4;
constexpr int kRanks = 13;

// How a game's card numbers, rank * 4 + suit, map onto a set of pictures.
struct Numbering {
    int lowestRank = 0;
    int highestRank = 12;
    // Added to the game's rank, round the 13 ranks, to give the picture's.
    int rankShift = 0;
    bool swapsUpperSuits = false;
};

constexpr GameType kTlmnVariant{8};

Numbering numberingOf(GameType game) {
    if (game == kTlmnVariant) return {};
    switch (game) {
        case GameType::Tlmn:
        case GameType::Tlmn2:
        case GameType::Sam: return {};
        case GameType::XiBirdto: return {.highestRank = 6, .rankShift = 5};
        case GameType::Pohker: return {.rankShift = -1};
        case GameType::Binh: return {.lowestRank = 1, .highestRank = 13, .rankShift = -2};
        case GameType::BaAnimalcay: return {.highestRank = 8, .rankShift = -2, .swapsUpperSuits = true};
        case GameType::Lieng:
            return {.lowestRank = 2, .highestRank = 14, .rankShift = -3, .swapsUpperSuits = true};
        default: return {.rankShift = -2};
    }
}

// BaAnimalcay plays from the ace to the nine, but sends its ace as rank 10 and never as rank 0.
std::optional<int> rankOf(GameType game, int card) {
    constexpr int kHighAce = 10;
    const int rank = card / kSuits;
    if (card < 0) return std::nullopt;
    if (game != GameType::BaAnimalcay) return rank;
    if (rank == 0) return std::nullopt;
    return rank == kHighAce ? 0 : rank;
}

std::string currentCardImage(int card, CardSet set) {
    // A card is one signed byte, so 255 is face down too.
    return imagePath(cardPathId(GameHooks::get().getGameType(), static_cast<std::int8_t>(card), set));
}

}  // namespace

PathId cardPathId(GameType game, int card, CardSet set) {
    const PathId back = set == CardSet::Small ? kSmallBack : kLargeBack;
    if (card == kFaceDownCard) return back;

    const Numbering numbering = numberingOf(game);
    const std::optional<int> rank = rankOf(game, card);
    if (!rank || *rank < numbering.lowestRank || *rank > numbering.highestRank) return PathId::Blank;

    const int pictureRank = (*rank + numbering.rankShift + kRanks) % kRanks;
    const int suit = card % kSuits;
    const int pictureSuit = numbering.swapsUpperSuits && suit >= 2 ? suit ^ 1 : suit;
    return back + 1 + kSuits * pictureRank + pictureSuit;
}

std::string getCardImagePath(int card) {
    return currentCardImage(card, CardSet::Small);
}

std::string getCardImagePathAlt(int card) {
    return currentCardImage(card, CardSet::Large);
}

}  // namespace kovrane

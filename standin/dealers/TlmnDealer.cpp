#include "standin/dealers/TlmnDealer.h"

namespace standin {

std::optional<ShedDealer::Play> TlmnDealer::classify(const Bytes& cards) const {
    if (rank(cards[0]) < kTopRank && isRun(cards, 2)) {
        if (cards.size() == 6) return Play{kThreePairs, cards};
        if (cards.size() == 8) return Play{kFourPairs, cards};
    }
    return classifyPlain(cards);
}

bool TlmnDealer::beats(const Play& play, const Play& last) const {
    if (play.type == last.type)
        return play.cards.size() == last.cards.size() && play.cards[0] > last.cards[0];
    if (play.type < kThreePairs || play.type < last.type) return false;
    if (last.type >= kThreePairs) return true;
    const int mostTwos = play.type == kThreePairs ? kSingle : kPair;
    return rank(last.cards[0]) == kTopRank && last.type <= mostTwos;
}

}  // namespace standin

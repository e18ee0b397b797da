#include "scenes/BoardOrder.h"

#include <algorithm>

namespace kovrane {

void sortBoards(std::vector<OResumeBoard>& boards, StakeOrder order) {
    std::ranges::stable_sort(boards, [order](const OResumeBoard& a, const OResumeBoard& b) {
        if (a.players.empty() != b.players.empty()) return b.players.empty();
        if (a.stake != b.stake) return (a.stake < b.stake) == (order == StakeOrder::Ascending);
        return a.players.size() < b.players.size();
    });
}

}  // namespace kovrane

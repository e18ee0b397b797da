#include "games/baanimalcay/Lieng.h"

#include "games/baanimalcay/LiengBoard.h"
#include "games/baanimalcay/ThreeCardLayout.h"
#include "games/betting/TurnBar.h"

namespace kovrane {
namespace {

// Lieng's widgets are those of the betting table as they are.
using LiengCard = CardRow;
using LiengBet = SeatBet;
using LiengBoardBet = PotBet;
using LiengSlider = BetSlider;
using LiengControl = TurnBar;

// The own seat, with its cards and its bet, lies nearer the middle than at the other tables for six.
template <class Place, class Member = std::identity>
constexpr std::array<Place, 6> withOwnSeatShifted(std::array<Place, 6> places, Member point = {}) {
    std::invoke(point, places[0]).x += 80;
    return places;
}
constexpr auto kSeats = withOwnSeatShifted(kSixSeats, &SeatLayout::panel);
constexpr auto kRows = withOwnSeatShifted(kThreeCardRows, &RowPlace::position);
constexpr auto kBets = withOwnSeatShifted(kSixBets);

constexpr TableLayout kTable{
    .tableImage = PathId{619}, .seats = kSeats, .dealOrigin = kThreeCardDeck, .ownCardSize = kSmallCard};
// In the bar's row the slider's bubble would lie over the user's bet, its track over the next seat's cards
// and its knob, at the most, over that seat's avatar, whatever the hand. It lies above the two bets instead,
// between the side seats' cards and under the top seats' bets.
constexpr TurnBarLayout kBar{.foldButton = {274, 10},
                             .slider = {405, 52},
                             .sliderMove = SliderMove{.fromHandSize = 0, .position = {262, 170}}};

}  // namespace

Lieng::Lieng(LiengBoard& board) : BettingScene(board, kTable) {
    addSeatPanels();
    addOwnerMark();
    addRows<LiengCard>(kRows);
    addBets<LiengBet>(kBets);
    addPot<LiengBoardBet>(kThreeCardPot);
    addResults<LiengResult>(kRows);
    addSeatButtons();
    addControl<LiengControl>(board, board.rules().callSubCommand, kBar,
                             make<LiengSlider>(BetSlider::TrackTap::LeavesBubble));
    bringOwnCardsForward();
}

}  // namespace kovrane

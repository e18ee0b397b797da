#include "games/baanimalcay/BaAnimalcay.h"

#include "games/baanimalcay/BaAnimalcayBoard.h"
#include "games/baanimalcay/BaAnimalcayCard.h"
#include "games/baanimalcay/BaAnimalcayControl.h"
#include "games/baanimalcay/PointsResult.h"
#include "games/baanimalcay/ThreeCardLayout.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr PathId kBankerMark{386};
constexpr TableLayout kTable{.tableImage = PathId{617},
                             .seats = kSixSeats,
                             .dealOrigin = kThreeCardDeck,
                             .ownCardSize = kSmallCard,
                             .dealsFaceDown = true};

// The own row has room to peek in, and the rows of the right half end at their seats.
constexpr std::array<RowPlace, 6> kRows = [] {
    std::array<RowPlace, 6> rows = kThreeCardRows;
    rows[0].layout = {.size = {213, 116}, .cardStep = 44, .hiddenStep = kSmallRow.hiddenStep};
    for (const int position : {1, 2, 3}) rows[position].layout.alignRight = true;
    return rows;
}();

// The top seats have no room below their names: the seats beside them have their plates there. The top left
// one has the table's titles above it and the corner buttons to its left.
constexpr std::array<AmountPlace, 6> kAmounts{{AmountPlace::BelowName, AmountPlace::BelowName,
                                               AmountPlace::BelowName, AmountPlace::BesideTitle,
                                               AmountPlace::BelowCards, AmountPlace::BelowName}};

}  // namespace

BaAnimalcay::BaAnimalcay(BaAnimalcayBoard& board) : BettingScene(board, kTable) {
    addSeatPanels();
    addOwnerMark();
    bankerMark_ = Utils::createSprite(this, kBankerMark, {}, anchor::kCenter);
    addRows<BaAnimalcayCard>(kRows);
    seatCards<BaAnimalcayCard>(0).allowPeeking([&board] { return !board.isDealing(); });
    addBets<BaAnimalcayBet>(kSixBets);
    addPot<BaAnimalcayBoardBet>(kThreeCardPot);
    addResults<BaAnimalcayResult>(kRows, kAmounts);
    addSeatButtons();
    addControl<BaAnimalcayControl>(board);
}

}  // namespace kovrane

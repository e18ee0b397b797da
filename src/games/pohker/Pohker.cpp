#include "games/pohker/Pohker.h"

#include "core/CardImages.h"
#include "games/betting/TurnBar.h"
#include "games/betting/TurnBoard.h"
#include "games/pohker/FiveCardResult.h"

namespace kovrane {
namespace {

// These widgets are those of the betting table as they are.
using PohkerBet = SeatBet;
using PohkerBoardBet = PotBet;
using PohkerSlider = BetSlider;
using PohkerControl = TurnBar;

constexpr PathId kTableImage{620};
constexpr auto kSeats = [] {
    constexpr int kTopRightView = 3;
    auto seats = kSixSeats;
    seats[kTopRightView].bubbleOpensLeft = true;
    return seats;
}();

constexpr RowLayout kRow{.size = {77, 59}, .cardStep = 32, .hiddenStep = 32, .raiseHeight = 10};
constexpr std::array<RowPlace, 6> kRows{{
    {{221, 94}, kRow},
    {{561, 94}, kRow},
    {{609, 248}, kRow},
    {{457, 341}, kRow},
    {{251, 341}, kRow},
    {{112, 240}, kRow},
}};
constexpr Vec2 kOpenCards{225.5F, 197};
constexpr Vec2 kOpenCardOrigin{378, 380};
constexpr Vec2 kPot{357, 300};
// In the bar's row the knob at the most lies over the next seat's avatar and name. A little to the left it
// keeps clear of them. No place at this table clears that seat's cards and bet as well: the knob travels
// further than the room between the two hands, and the bets close the room above them.
constexpr TurnBarLayout kBar{.foldButton = {260, 10},
                             .slider = {405, 52},
                             .sliderMove = SliderMove{.fromHandSize = 0, .position = {372, 52}}};

}  // namespace

Pohker::Pohker(TurnBoard& board) : FiveCardScene(board, kTableImage, kSeats) {
    addSeatPanels();
    addOwnerMark();
    addRows<PohkerCard>(kRows);
    openCards_ = add<PohkerOpenCard>();
    openCards_->setPosition(kOpenCards);
    addBets<PohkerBet>(kSixBets);
    addPot<PohkerBoardBet>(kPot);
    potBet().setLabelSide(PotBet::LabelSide::Right);
    addResults<PohkerResult>();
    addSeatButtons();
    addControl<PohkerControl>(board, board.rules().callSubCommand, kBar, make<PohkerSlider>());
    bringOwnCardsForward();
}

CardDeal* Pohker::dealOpenCard(Vec2 target, Callback<CardDeal*> onLanded) {
    return flyCard(getCardImagePath(kFaceDownCard), {kOpenCardOrigin, kSmallCard}, {target, kLargeCard},
                   std::move(onLanded));
}

void Pohker::clearGameView() {
    FiveCardScene::clearGameView();
    openCards_->clear();
}

}  // namespace kovrane

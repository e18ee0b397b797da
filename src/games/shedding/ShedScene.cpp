#include "games/shedding/ShedScene.h"

#include <algorithm>
#include <utility>

#include "core/CardImages.h"
#include "games/shedding/ShedBoard.h"
#include "games/shedding/ShedControl.h"

namespace kovrane {

ShedScene::ShedScene(ShedBoard& board)
    : TableScene(board, board.variant().table), resultTitles_(board.variant().resultTitles) {
    addSeatPanels();
    cardRows_.push_back(add<OwnShedCard>(board, board.variant()));
    for (const SeatView& seat : seats()) {
        if (!seat.isBottom()) cardRows_.push_back(add<SmallShedCard>(board, seat));
    }
    ownHand().onSelectionChanged = {this, [this] { control<ShedControl>().showCutButton(); }};
}

void ShedScene::addSeatMarks() {
    addOwnerMark();
    addSeatResults();
    rankBadges_ = addPerSeat<ShedRank>();
    addSeatButtons();
}

void ShedScene::clearGameView() {
    for (ShedCard* row : cardRows_) row->clear();
    for (ShedRank* badge : rankBadges_) badge->hide();
    playedArea_->stepBack();
}

void ShedScene::uncoverHands() {
    const std::vector<Rect> played = playedArea_->cardBoxes();
    const auto isInTheWay = [&played](const ShedCard* row) {
        return std::ranges::any_of(played, [row](const Rect& card) { return row->reachesInto(card); });
    };
    if (std::ranges::any_of(cardRows_, isInTheWay)) playedArea_->stepAside();
}

void ShedScene::flyPlayedCards(const ShedPlayer& player, const CardBytes& cards) {
    const int count = static_cast<int>(cards.size());
    const int playNumber = playedArea_->dimPlays();
    const std::vector<Vec2> offsets = ShedOut::randomOffsets(count);
    const Size startSize = player.view().isBottom() ? kLargeCard : kSmallCard;
    for (int i = 0; i < count; ++i) {
        const auto land = [this, card = cards[i], offset = offsets[i], playNumber](CardDeal* flight) {
            onPlayedCardArrived(flight, card, offset, playNumber);
        };
        playFlights_.push_back(
            flyCard(player.isOwn() ? getCardImagePathAlt(cards[i]) : getCardImagePath(cards[i]),
                    {player.handRow().getPlayStartPosition(count - i), startSize},
                    {playedArea_->getPosition() + offsets[i], kSmallCard}, {this, land}));
    }
}

void ShedScene::onPlayedCardArrived(CardDeal* flight, CardByte card, Vec2 offset, int playNumber) {
    std::erase(playFlights_, flight);
    playedArea_->addCard(card, offset, playNumber);
}

void ShedScene::showPlays(const Trick& trick) {
    for (CardDeal* flight : std::exchange(playFlights_, {})) flight->removeFromParent();
    playedArea_->clear();
    playedArea_->showPlays(trick);
}

}  // namespace kovrane

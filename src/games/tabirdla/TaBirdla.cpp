#include "games/tabirdla/TaBirdla.h"

#include <algorithm>

#include "games/tabirdla/TaBirdlaBoard.h"
#include "games/tabirdla/TaBirdlaControl.h"
#include "games/tabirdla/TaBirdlaResult.h"
#include "model/GameRegistry.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr std::array<SeatLayout, 4> kSeats{{
    {.panel = {116, 30}, .buttons = {{{400, 68}, anchor::kBottom}}},
    {.panel = {706, 284}, .buttons = {{{768, 216}, anchor::kBottomRight}}},
    {.panel = {357, 356}, .buttons = {{{400, 376}, anchor::kBottom}}},
    {.panel = {25, 284}, .buttons = {{{32, 216}, anchor::kBottomLeft}}},
}};
constexpr TableLayout kLayout{.tableImage = PathId{622}, .seats = kSeats, .dealOrigin = {378, 211}};

constexpr Vec2 kDeckFoot{400, 250};
constexpr Vec2 kDeckCountCenter{400, 278};
constexpr Size kDeckCountBadge{36, 36};
constexpr Color3B kDeckCountColor{255, 255, 255};

constexpr float kTakeMs = 250;
// For every card that leaves a hand.
constexpr float kPlayMs = 400;

}  // namespace

TaBirdla::TaBirdla(TaBirdlaBoard& board) : TableScene(board, kLayout), table_(board) {
    addSeatPanels();
    addOwnerMark();
    handViews_ = addPerSeat<TaBirdlaCard>(&board);
    outViews_ = addPerSeat<TaBirdlaOut>();
    meldViews_ = addPerSeat<TaBirdlaPhom>();
    addResults<TaBirdlaResult>();
    addSeatButtons();
    addControl<TaBirdlaControl>(board);
    addDeck();
    handView(0).onCardMoved = {this, &TaBirdla::onCardMoved};
}

void TaBirdla::addDeck() {
    deckSprite_ = Utils::createSprite(this, cardPathId(GameType::TaBirdla, kFaceDownCard, CardSet::Small),
                                      kDeckFoot, anchor::kBottom);
    // The figure would be hard to read on the pattern of the card's back.
    Utils::createSpriteWithSize(deckSprite_, PathId::CardCountBadge, kDeckCountBadge,
                                kDeckCountCenter - deckSprite_->getBoundingBox().origin, anchor::kCenter);
    deckCountLabel_ = Utils::createLabel(this, "", RFonts::kBold, kDeckCountColor, RFonts::kSize,
                                         kDeckCountCenter, anchor::kCenter);
    setDeckVisible(false);
}

void TaBirdla::setDeckVisible(bool visible) {
    deckSprite_->setVisible(visible);
    deckCountLabel_->setVisible(visible);
}

void TaBirdla::refreshDeck() {
    deckCountLabel_->setString(std::to_string(table_.progress.deckCount));
    setDeckVisible(table_.progress.deckCount > 0);
}

void TaBirdla::clearView(int position) {
    handView(position).clear();
    outView(position).removeAllChildren();
    meldView(position).removeAllChildren();
}

void TaBirdla::clearGameView() {
    cancelFlights();
    for (int position = 0; position < viewCount(); ++position) clearView(position);
    refreshDeck();
}

void TaBirdla::onCardMoved(int from, int to) {
    if (auto* own = table_.ownPlayer<TaBirdlaPlayer>()) own->swapCards(from, to);
}

void TaBirdla::drawFlight(const TaBirdlaPlayer& player, CardByte card, Callback<> onLanded) {
    const CardDeal::Pose to = player.handPose(player.handView().getCardCount());
    fly({{getCardImagePath(card), {kLayout.dealOrigin, kSmallCard}, to}}, kFlightMs, std::move(onLanded));
}

void TaBirdla::takeFlight(const TaBirdlaPlayer& victim, const TaBirdlaPlayer& taker, CardByte card,
                          Callback<> onLanded) {
    const CardDeal::Pose from{victim.outView().takeStartPosition(), kSmallCard};
    fly({{getCardImagePath(card), from, taker.takeTargetPose()}}, kTakeMs, std::move(onLanded));
}

// Another player's discard turns over only as it lands.
void TaBirdla::playCardFlight(const TaBirdlaPlayer& player, CardByte card, Callback<> onLanded) {
    const std::string image = player.isOwn() ? getCardImagePathAlt(card) : getCardImagePath(kFaceDownCard);
    fly({{image, player.discardStartPose(), {player.outView().landingPosition(), kSmallCard}}}, kPlayMs,
        std::move(onLanded));
}

void TaBirdla::layDownFlight(const TaBirdlaPlayer& player, const Melds& melds, Callback<> onLanded) {
    std::vector<FlyingCard> cards;
    for (int row = 0; row < std::ssize(melds); ++row) {
        const Meld& meld = melds[row];
        const int size = static_cast<int>(meld.size());
        // Another player's taken card lies at the head of its row already.
        const bool hasHead =
            !player.view().isBottom() && TaBirdlaUtils::countShared(meld, player.allTakenCards) > 0;
        for (int index = hasHead ? 1 : 0; index < size; ++index) {
            cards.push_back({getCardImagePath(meld[index]),
                             player.handCardPose(meld[index], static_cast<int>(cards.size())),
                             {player.meldView().cardPosition(index, size, row), kSmallCard}});
        }
    }
    fly(cards, kPlayMs, std::move(onLanded));
}

void TaBirdla::sendFlight(const TaBirdlaPlayer& sender, const CardBytes& cards, const TaBirdlaPlayer& target,
                          int meldIndex, Callback<> onLanded) {
    const Vec2 meld = target.meldView().meldPosition(meldIndex, static_cast<int>(target.laidMelds.size()));
    std::vector<FlyingCard> flying;
    for (int index = 0; const CardByte card : cards) {
        flying.push_back({getCardImagePath(card), sender.handCardPose(card, index++), {meld, kSmallCard}});
    }
    fly(flying, kPlayMs, std::move(onLanded));
}

void TaBirdla::fly(const std::vector<FlyingCard>& cards, float durationMs, Callback<> onLanded) {
    if (cards.empty()) return onLanded();
    Flight& flight = flights_.emplace_back(Flight{.onLanded = std::move(onLanded)});
    for (const auto& [image, from, to] : cards) {
        Callback<CardDeal*> onArrival;
        if (flight.cards.empty()) onArrival = {this, &TaBirdla::landOldestFlight};
        flight.cards.push_back(flyCard(image, from, to, onArrival, durationMs));
    }
}

void TaBirdla::landOldestFlight() {
    if (flights_.empty()) return;
    const Flight flight = std::move(flights_.front());
    flights_.pop_front();
    for (CardDeal* card : flight.cards) card->removeFromParent();
    flight.onLanded();
}

void TaBirdla::landFlights() {
    while (!flights_.empty()) landOldestFlight();
}

void TaBirdla::cancelFlights() {
    for (Flight& flight : flights_) flight.onLanded = nullptr;
    landFlights();
}

void registerTaBirdla() {
    GameRegistry::getInstance()->add<TaBirdlaBoard, TaBirdla>(GameType::TaBirdla);
}

}  // namespace kovrane

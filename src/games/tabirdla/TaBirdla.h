#pragma once

#include <deque>

#include "games/tabirdla/TaBirdlaCard.h"
#include "games/tabirdla/TaBirdlaOut.h"
#include "games/tabirdla/TaBirdlaPhom.h"
#include "games/table/TableScene.h"

namespace kovrane {

class TaBirdlaBoard;
class TaBirdlaPlayer;

// The table of the meld game: a hand, discards and melds for each view, the deck, and the cards in the air.
class TaBirdla : public TableScene {
public:
    explicit TaBirdla(TaBirdlaBoard& board);

    TaBirdlaCard& handView(int position) const { return *handViews_.at(position); }
    TaBirdlaOut& outView(int position) const { return *outViews_.at(position); }
    TaBirdlaPhom& meldView(int position) const { return *meldViews_.at(position); }
    void clearView(int position);

    void setDeckVisible(bool visible);
    // Shows the board's count, and the deck unless it is empty.
    void refreshDeck();

    // The flights start from what the widgets show, so they come before the lists change. None of the
    // callbacks may hold a player, who can leave meanwhile.
    void drawFlight(const TaBirdlaPlayer& player, CardByte card, Callback<> onLanded);
    void takeFlight(const TaBirdlaPlayer& victim, const TaBirdlaPlayer& taker, CardByte card,
                    Callback<> onLanded);
    void playCardFlight(const TaBirdlaPlayer& player, CardByte card, Callback<> onLanded);
    void layDownFlight(const TaBirdlaPlayer& player, const Melds& melds, Callback<> onLanded);
    void sendFlight(const TaBirdlaPlayer& sender, const CardBytes& cards, const TaBirdlaPlayer& target,
                    int meldIndex, Callback<> onLanded);
    // Both take the cards out of the air. Only the first calls back.
    void landFlights();
    void cancelFlights();

private:
    struct FlyingCard {
        std::string image;
        CardDeal::Pose from;
        CardDeal::Pose to;
    };

    // Cards that land together.
    struct Flight {
        engine::Vector<CardDeal> cards;
        Callback<> onLanded;
    };

    void clearGameView() override;
    void addDeck();
    void onCardMoved(int from, int to);
    void fly(const std::vector<FlyingCard>& cards, float durationMs, Callback<> onLanded);
    void landOldestFlight();

    // The base keeps it alive.
    TaBirdlaBoard& table_;
    engine::Vector<TaBirdlaCard> handViews_;
    engine::Vector<TaBirdlaOut> outViews_;
    engine::Vector<TaBirdlaPhom> meldViews_;
    RefPtr<engine::Node> deckSprite_;
    RefPtr<engine::Label> deckCountLabel_;
    // Those of the latest move, which all take the same time.
    std::deque<Flight> flights_;
};

void registerTaBirdla();

}  // namespace kovrane

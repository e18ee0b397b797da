#pragma once

#include <cstdint>

#include "core/Types.h"
#include "engine/Layer.h"

namespace kovrane {

// A card that waits to be dealt to a seat.
struct CardPosition {
    std::int8_t card = 0;
    int seat = 0;

    bool operator==(const CardPosition&) const = default;
};

// A node that waits for its MoveTrip.
struct TripPosition {
    RefPtr<engine::Node> node;
    Vec2 from;
    Vec2 to;
};

// Flies a fan of cards across its parent, calls back and then disappears with them. Removed earlier, it never
// calls back.
//
//     table->add<CardDeal>()->deal({sprite}, {deck, {45, 59}}, {hand, {75, 98}}, 300, {this,
//     &Table::onDealt});
class CardDeal : public engine::Layer {
public:
    // Where the first card's bottom-left corner is, and how large one card looks there.
    struct Pose {
        Vec2 position;
        Size cardSize;
        float rotation = 0;
    };

    void deal(const engine::Vector<engine::Node>& cards, const Pose& from, const Pose& to, float durationMs,
              Callback<CardDeal*> onArrival = {});

private:
    void layoutCards(const engine::Vector<engine::Node>& cards);
    void fly(const Pose& from, const Pose& to, float seconds);
    void onArrived();

    Callback<CardDeal*> onArrival_;
};

// Bounces a node from one point to another in a second and then disappears with it.
class MoveTrip : public engine::Layer {
public:
    // The points are those of the node's bottom-left corner.
    void moveTo(engine::Node* node, Vec2 from, Vec2 to);

private:
    void onArrived();
};

}  // namespace kovrane

#pragma once

#include <array>

#include "engine/Layer.h"
#include "games/shedding/ShedMessages.h"
#include "games/shedding/ShedRules.h"
#include "games/table/TableLayout.h"

namespace kovrane {

inline constexpr std::array<SeatLayout, 4> kShedSeats{{
    {.panel = {48, 35}},
    {.panel = {707, 292}},
    {.panel = {357, 389}},
    {.panel = {24, 292}},
}};

// The place of a player who had not played a card by the time that somebody won.
inline constexpr int kPutOutPlace = 5;

// The pictures of the places from the first to kPutOutPlace.
struct PlaceImages {
    // Nothing for any other place.
    constexpr std::optional<PathId> of(int place) const {
        if (place < 1 || place > kPutOutPlace) return std::nullopt;
        return images[place - 1];
    }

    std::array<PathId, kPutOutPlace> images;
};

inline constexpr PlaceImages kNumberedPlaces{
    {PathId::FirstPlace, PathId::SecondPlace, PathId::ThirdPlace, PathId::FourthPlace, PathId::FrozenResult}};
inline constexpr PlaceImages kWinAndLosePlaces{
    {PathId::WinResult, PathId::SecondPlace, PathId::ThirdPlace, PathId::LoseResult, PathId::FrozenResult}};

// What sets one shedding game apart from the others.
struct ShedVariant {
    TableLayout table;
    ShedWire wire;
    ShedRules rules;
    PlaceImages resultTitles = kWinAndLosePlaces;

    // The user's hand.
    float cardSpacing = 48;
    engine::Layer::Touches handTouches = engine::Layer::Touches::Swallow;
    // Whether a card that the user holds stays held and raised when the hand is laid out anew.
    bool keepsHeldCard = false;
    // Whether the cards that are left at the end of a game can no longer be picked up.
    bool locksHandAfterGame = false;

    // The pass button keeps its distance to the left of it.
    Vec2 playButton{692, 120};
};

}  // namespace kovrane

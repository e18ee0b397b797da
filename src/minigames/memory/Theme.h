#pragma once

#include <array>

#include "core/Types.h"

namespace kovrane::memory {

// One set of card pictures, with its button on the home screen, its scenery and its own progress.
struct Theme {
    const char* button;
    Vec2 buttonPosition;
    const char* cardPrefix;
    const char* progressKey;
    const char* background;
    const char* picture;
    Vec2 picturePosition;
    // The lowest point of the picture's bobbing.
    float restHeight;
};

// clang-format off
inline constexpr std::array<Theme, 4> kThemes{{
    {"button_game_king.png", {-4, -7}, "card_", "memory.1.game_level",
     "bg_king.png", "image_king.png", {295, 85}, 80},
    {"button_game_lion.png", {201, -7}, "animal_", "memory.2.game_level",
     "bg_animal.png", "image_animal.png", {514, 98}, 100},
    {"button_game_dragon.png", {394, -7}, "dinosaur_", "memory.3.game_level",
     "bg_dinosaur.png", "image_dinosaur.png", {366, 17}, 22},
    {"button_game_bird.png", {587, -7}, "bird_", "memory.4.game_level",
     "bg_bird.png", "image_bird.png", {450, 44}, 45},
}};
// clang-format on

}  // namespace kovrane::memory

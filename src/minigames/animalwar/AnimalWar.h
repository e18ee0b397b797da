#pragma once

#include <string>

#include "core/Singleton.h"
#include "minigames/animalwar/Pictures.h"
#include "minigames/animalwar/rules/Sides.h"

namespace kovrane::animalwar {

// The offline game in which two animals throw things at each other over a wall. This root shows either the
// menu or the play field.
class AnimalWar : public engine::Node, public Singleton<AnimalWar> {
public:
    // What the menu chooses and the next play field is built from.
    struct Choices {
        Mode mode = Mode::OnePlayer;
        Level level = Level::Easy;
        PerSide<Animal> animals{randomAnimal(), randomAnimal()};
    };

    AnimalWar();

    void showGame();
    void showHall();

    static void playSound(const std::string& file);
    static void playClick() { playSound("click.mp3"); }

    Choices choices;
};

// Makes it the game that the login screen shows in mini-game mode.
void installAnimalWar();

}  // namespace kovrane::animalwar

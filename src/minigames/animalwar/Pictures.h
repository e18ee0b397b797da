#pragma once

#include <string>

#include "engine/Node.h"
#include "minigames/animalwar/rules/FrameCounter.h"

// The pictures that the menu and the play field share.
namespace kovrane::animalwar {

// A set of pictures, by the number in its file names.
enum class Animal { Cat = 9, Dog = 11 };

constexpr Animal otherAnimal(Animal animal) {
    return animal == Animal::Cat ? Animal::Dog : Animal::Cat;
}

Animal randomAnimal();

std::string frameImage(Animal animal, AnimalState state = AnimalState::Idle, int frame = 1);
std::string headImage(Animal animal);
std::string throwItemImage(Animal animal);

void addBackground(engine::Node* parent);

}  // namespace kovrane::animalwar

#include "minigames/animalwar/Pictures.h"

#include "ui/SpriteBuilders.h"
#include "utils/Random.h"

namespace kovrane::animalwar {
namespace {

std::string numberOf(Animal animal) {
    return std::to_string(static_cast<int>(animal));
}

}  // namespace

Animal randomAnimal() {
    return Utils::randomInt(1, 10) < 6 ? Animal::Dog : Animal::Cat;
}

std::string frameImage(Animal animal, AnimalState state, int frame) {
    return "image_animal_" + numberOf(animal) + "_" + std::string(seriesOf(state).name) + "_" +
           std::to_string(frame) + ".png";
}

std::string headImage(Animal animal) {
    return "image_head_" + numberOf(animal) + ".png";
}

std::string throwItemImage(Animal animal) {
    return "image_throw_item_" + numberOf(animal) + ".png";
}

void addBackground(engine::Node* parent) {
    Utils::createSpriteWithSize(parent, "bg_1.jpg", kDesignSize, kDesignSize.center(), anchor::kCenter);
}

}  // namespace kovrane::animalwar

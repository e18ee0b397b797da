#include "minigames/animalwar/AnimalWar.h"

#include "core/RSound.h"
#include "minigames/animalwar/AnimalWarGame.h"
#include "minigames/animalwar/AnimalWarHall.h"
#include "scenes/GameHosts.h"

namespace kovrane::animalwar {
namespace {

constexpr const char* kSwitchSound = "load_finish.mp3";

class Host : public MiniGameHost {
public:
    engine::Node* getMiniGame() override { return AnimalWar::getInstance(); }
};

}  // namespace

AnimalWar::AnimalWar() {
    addChild(AnimalWarHall::getInstance());
}

void AnimalWar::showGame() {
    playSound(kSwitchSound);
    removeAllChildren();
    add<AnimalWarGame>(choices)->startGame();
}

void AnimalWar::showHall() {
    playSound(kSwitchSound);
    removeAllChildren();
    addChild(AnimalWarHall::getInstance());
}

void AnimalWar::playSound(const std::string& file) {
    RSound::getInstance()->playEffect(file);
}

void installAnimalWar() {
    MiniGameHost::install<Host>();
}

}  // namespace kovrane::animalwar

#include "minigames/animalwar/CornerControls.h"

#include "core/RSound.h"
#include "core/StorageKeys.h"
#include "engine/UserDefault.h"
#include "minigames/animalwar/AnimalWar.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::animalwar {
namespace {

constexpr Vec2 kBackPosition{2.667f, 430.667f};
constexpr Vec2 kSoundPosition{756, 428};

// The game has no music, and lets the music's volume stand for all its sound.
float storedVolume() {
    return engine::UserDefault::getInstance()->getFloatForKey(key::kMusicVolume, 1);
}

const char* soundImage() {
    return storedVolume() > 0 ? "image_sound_3.png" : "image_sound_0.png";
}

}  // namespace

CornerControls::CornerControls(ClickCallback onBack) {
    soundSprite_ = Utils::createSprite(this, soundImage(), kSoundPosition, anchor::kBottomLeft);
    Utils::createButton(this, "button_back.png", kBackPosition, std::move(onBack));
    Utils::createButton(this, "button_function_none.png", kSoundPosition,
                        {this, &CornerControls::onSoundToggled});
}

void CornerControls::onEnter() {
    Node::onEnter();
    applySoundSwitch();
}

void CornerControls::onSoundToggled() {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setFloatForKey(key::kMusicVolume, storedVolume() > 0 ? 0 : 1);
    defaults->flush();
    applySoundSwitch();
    AnimalWar::playClick();
}

void CornerControls::applySoundSwitch() {
    soundSprite_->setTexture(soundImage());
    RSound::getInstance()->setVolumes(storedVolume(), storedVolume());
}

}  // namespace kovrane::animalwar

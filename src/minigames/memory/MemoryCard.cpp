#include "minigames/memory/MemoryCard.h"

#include "engine/UserDefault.h"
#include "minigames/memory/HomeScreen.h"
#include "minigames/memory/Sounds.h"
#include "minigames/memory/Storage.h"
#include "minigames/memory/ThemeScreen.h"
#include "ui/ButtonBuilders.h"

namespace kovrane {
namespace {

constexpr int kZOrder = 1;
constexpr Vec2 kSoundSwitchPosition{747, 428};
constexpr const char* kSoundOff = "button_memory_sound_inactive.png";
constexpr const char* kSoundOn = "button_memory_sound_active.png";

}  // namespace

MemoryCard::MemoryCard() {
    home_ = add<memory::HomeScreen>(Callback<const memory::Theme&>{this, &MemoryCard::openTheme},
                                    ClickCallback{this, &MemoryCard::onBack});
    game_ = add<engine::Node>();
    game_->setVisible(false);
    addSoundSwitch();
    memory::countOpening();
    memory::preloadSounds();
}

MemoryCard::~MemoryCard() = default;

void MemoryCard::addSoundSwitch() {
    const auto onSoundToggled = [](engine::Node* sender) {
        memory::setSoundOn(static_cast<OCheckBox*>(sender)->isSelected());
    };
    Utils::createCheckBox(this, {kSoundOff, kSoundOff, kSoundOn, kSoundOn}, kSoundSwitchPosition,
                          onSoundToggled, memory::isSoundOn());
}

void MemoryCard::onEnter() {
    LayerPopup::onEnter();
    schedule(&MemoryCard::tick, 1.0f / memory::kStepsPerSecond);
}

void MemoryCard::openTheme(const memory::Theme& theme) {
    const bool pictureRises = !themeScreen_ || themeScreen_->getLevelSelect().isPictureRising();
    game_->removeAllChildren();
    themeScreen_ = game_->add<memory::ThemeScreen>(theme, ClickCallback{this, &MemoryCard::onBack});
    themeScreen_->getLevelSelect().setPictureRising(pictureRises);
    engine::UserDefault::getInstance()->flush();
    game_->setVisible(true);
    home_->setVisible(false);
}

void MemoryCard::onBack() {
    if (home_->isVisible()) return setShown(false);
    home_->setVisible(true);
    game_->setVisible(false);
}

void MemoryCard::tick(float) {
    home_->step();
    if (themeScreen_) themeScreen_->step();
}

void showMemoryCard(engine::Node& screen) {
    MemoryCard* game = MemoryCard::getInstance();
    if (game->getParent() != &screen) screen.addChild(game, kZOrder);
    game->setShown(true);
}

}  // namespace kovrane

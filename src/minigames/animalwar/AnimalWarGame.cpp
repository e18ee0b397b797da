#include "minigames/animalwar/AnimalWarGame.h"

#include "core/RSound.h"
#include "minigames/Overlay.h"
#include "minigames/animalwar/AnimalWarHall.h"
#include "minigames/animalwar/CornerControls.h"
#include "ui/SpriteBuilders.h"
#include "utils/Random.h"

namespace kovrane::animalwar {
namespace {

// What differs between the two ends of the field.
struct SideLook {
    const char* soundPrefix;
    const char* bloodBar;
    // The bar is fixed at its inner end and shrinks from the outer one.
    Vec2 bloodBarPosition;
    Vec2 bloodBarAnchor;
    Vec2 headCenter;
    float firstItemX;
    const char* noticeBackground;
    float noticeOffset;
};

constexpr PerSide<SideLook> kLooks{
    {"cat_", "bg_blood_cat.png", {344, 440}, {1, 0}, {365, 455}, 80, "bg_notice_left.png", -40},
    {"dog_", "bg_blood_dog.png", {457.333f, 440}, {0, 0}, {435, 455}, 500, "bg_notice_right.png", -155},
};

struct ItemLook {
    const char* button;
    const char* noticeText;
};

// In the order of Item, which is that of the buttons.
constexpr std::array<ItemLook, 4> kItems{{
    {"button_function_double.png", "image_double_text.png"},
    {"button_function_power.png", "image_power_text.png"},
    {"button_function_bomb.png", "image_bomb_text.png"},
    {"button_function_blood.png", nullptr},
}};
constexpr float kItemY = 393.333f;
constexpr float kItemPitch = 60;

constexpr Size kBloodBarSize{292.6667f, 13.333334f};
constexpr float kHeadScale = 0.2f;
constexpr float kWinnerHeadScale = 0.5f;
constexpr float kAnimalSpriteScale = 0.91f;
constexpr Vec2 kAnimalAnchor{0.5f, 0.165f};
constexpr int kPotPictures = 6;
constexpr Vec2 kPotOffset{120, 36};
constexpr float kPotScale = 0.4f;
constexpr float kPowerItemScale = 1.3f;

constexpr float kTickSeconds = 0.001f;
constexpr float kComputerStepSeconds = 0.1f;
constexpr float kNoticeSeconds = 3;
constexpr float kSpinSeconds = 10;
constexpr float kSpinDegrees = 3600;

void playVoice(Side side, const char* name) {
    AnimalWar::playSound(std::string(kLooks[side].soundPrefix) + name + ".mp3");
}

PerSide<int> drawTwoPots() {
    const auto draw = [] { return Utils::randomInt(1, kPotPictures + 1); };
    PerSide<int> pots{draw(), draw()};
    while (pots.dog == pots.cat) pots.dog = draw();
    return pots;
}

}  // namespace

AnimalWarGame::AnimalWarGame(const AnimalWar::Choices& choices)
    : animals_(choices.animals), match_(choices.mode, choices.level, *this, Utils::randomInt) {
    setContentSize(kDesignSize);
    addBackground(this);
    Utils::createSprite(this, "image_wall.png", {383, -13}, anchor::kBottomLeft);
    buildTopBar();
    buildAnimals();
    for (const Side side : kSides) buildItems(side);
    windGauge_ = add<WindGauge>();
    touchLayer_ = add<TouchAnimal>(match_, engine::Callback<>{this, &AnimalWarGame::onAnimalPressed});
    turnMarker_ = add<TurnMarker>(engine::Callback<>{this, [this] { match_.startTurnClock(); }});
    noticeNode_ = add<engine::Node>();
    projectile_ = add<engine::Sprite>();
    resultNode_ = add<engine::Node>();
    buildPauseLayer();
}

void AnimalWarGame::startGame() {
    AnimalWar::playSound("start_game.mp3");
    match_.start();
    for (const Side side : kSides) {
        for (const auto& [item, button] : sides_[side].itemButtons)
            button->setVisible(match_.hasItem(side, item));
    }
}

void AnimalWarGame::onEnter() {
    Layer::onEnter();
    schedule(&AnimalWarGame::tick, kTickSeconds);
    schedule(&AnimalWarGame::onComputerStep, kComputerStepSeconds);
}

void AnimalWarGame::onExit() {
    Layer::onExit();
    if (RSound* sound = RSound::existingInstance()) sound->stopMusic();
}

void AnimalWarGame::buildTopBar() {
    Utils::createSprite(this, "bg_blood.png", {46.667f, 436}, anchor::kBottomLeft);
    for (const Side side : kSides) {
        const SideLook& look = kLooks[side];
        sides_[side].bloodBar =
            Utils::createSprite(this, look.bloodBar, look.bloodBarPosition, look.bloodBarAnchor);
        buildHead(side);
    }
    add<CornerControls>(ClickCallback{this, &AnimalWarGame::onBack});
}

void AnimalWarGame::buildHead(Side side) {
    OScalButon* head =
        Utils::createFlippedButton(this, headImage(animals_[side]), kHeadScale, side == Side::Dog, {},
                                   {this, &AnimalWarGame::onHeadPressed});
    // At the picture's full size the button would reach under the items, and a double click on one would
    // pause.
    const Size size = head->getContentSize() * kHeadScale;
    head->setContentSize(size);
    head->getImage()->setPosition(size.center());
    head->setPosition(kLooks[side].headCenter - size.center());
}

void AnimalWarGame::buildAnimals() {
    const float scale = match_.scale();
    const PerSide<int> pots = drawTwoPots();
    for (const Side side : kSides) {
        const Vec2 feet{kAnimalX[side], kGroundY};
        const Vec2 potOffset{kForward[side] * kPotOffset.x, kPotOffset.y};
        engine::Sprite* pot = Utils::createSprite(this, "image_pot_" + std::to_string(pots[side]) + ".png",
                                                  feet + potOffset * scale, anchor::kCenter);
        pot->setScale(kPotScale * scale);
        pot->setFlippedX(side == Side::Dog);

        engine::Sprite* animal = Utils::createSprite(this, frameImage(animals_[side]), feet, kAnimalAnchor);
        animal->setScale(kAnimalSpriteScale * scale);
        animal->setFlippedX(side == Side::Dog);
        sides_[side].animal = animal;
    }
}

void AnimalWarGame::buildItems(Side side) {
    for (std::size_t index = 0; index < kItems.size(); ++index) {
        const auto item = static_cast<Item>(index);
        const Vec2 position{kLooks[side].firstItemX + kItemPitch * index, kItemY};
        sides_[side].itemButtons[item] = Utils::createButton(
            this, kItems[index].button, position, {this, [this, side, item] { match_.useItem(side, item); }});
    }
}

void AnimalWarGame::buildPauseLayer() {
    pauseLayer_ = add<Overlay>();
    Utils::createImageButton(pauseLayer_, "button_play_normal.png", "button_play_over.png", {349.333f, 188},
                             {this, [this] { pauseLayer_->setVisible(false); }});
}

void AnimalWarGame::tick(float) {
    const bool paused = pauseLayer_->isVisible();
    match_.tick(paused);
    if (paused) projectile_->stopAllActions();
}

void AnimalWarGame::onComputerStep(float) {
    match_.onComputerStep();
}

void AnimalWarGame::showItemNotice(Side side, const char* textImage) {
    noticeNode_->removeAllChildren();
    noticeNode_->setPosition({kAnimalX[side] + kLooks[side].noticeOffset, touchLayer_->getTop()});
    Utils::createSprite(noticeNode_, kLooks[side].noticeBackground, {}, anchor::kBottomLeft);
    Utils::createSprite(noticeNode_, textImage, {0, 40}, anchor::kBottomLeft);
    for (engine::Node* part : noticeNode_->getChildren())
        part->runAction(engine::FadeOut::create(kNoticeSeconds));
}

void AnimalWarGame::showWinner(Side winner) {
    turnMarker_->hide();
    engine::Sprite* head =
        Utils::createSprite(resultNode_, headImage(animals_[winner]), {330, 305}, anchor::kCenter);
    head->setScale(kWinnerHeadScale);
    head->setFlippedX(winner == Side::Dog);
    Utils::createSprite(resultNode_, "image_text_win.png", {442.667f, 258}, anchor::kBottomLeft);
    Utils::createButton(resultNode_, "image_back_text.png", {207, 159.333f}, {this, &AnimalWarGame::onBack});
    Utils::createButton(resultNode_, "image_replay_text.png", {401, 159.333f},
                        {this, &AnimalWarGame::onReplay});
    AnimalWar::playSound("win.mp3");
}

void AnimalWarGame::onAnimalPressed() {
    turnMarker_->hide();
    match_.stopTurnClock();
}

void AnimalWarGame::onHeadPressed() {
    pauseLayer_->setVisible(true);
    AnimalWar::playClick();
}

void AnimalWarGame::onReplay() {
    resultNode_->removeAllChildren();
    RSound::getInstance()->pauseMusic();
    AnimalWar::playClick();
    startGame();
}

void AnimalWarGame::onBack() {
    RSound::getInstance()->pauseMusic();
    AnimalWar::playClick();
    AnimalWarHall::getInstance()->showAnimalPage();
    AnimalWar::getInstance()->showHall();
}

void AnimalWarGame::onStateSet(Side side, AnimalState state) {
    switch (state) {
        case AnimalState::Idle:
        case AnimalState::Throw: break;
        case AnimalState::Prepare: turnMarker_->showOver(side, touchLayer_->getTop()); break;
        case AnimalState::Smile: playVoice(side, "smile"); break;
        case AnimalState::HurtLight: playVoice(side, "injure_1"); break;
        case AnimalState::HurtMedium: playVoice(side, "injure_2"); break;
        case AnimalState::HurtHard: playVoice(side, "injure_3"); break;
        case AnimalState::HurtHardest: playVoice(side, "injure_4"); break;
        case AnimalState::Lose: touchLayer_->setVisible(false); break;
        case AnimalState::Win: showWinner(side); break;
    }
}

void AnimalWarGame::onFrame(Side side, const FrameCounter& animation) {
    sides_[side].animal->setTexture(frameImage(animals_[side], animation.state(), animation.frame()));
}

void AnimalWarGame::onThrown(const Flight& flight) {
    if (match_.activeItem() == Item::Bomb) {
        projectile_->setTexture("image_bomb_3.png");
        projectile_->setScale(1);
    } else {
        projectile_->setTexture(throwItemImage(animals_[match_.turn()]));
        projectile_->setScale(match_.scale() * (match_.activeItem() == Item::Power ? kPowerItemScale : 1));
    }
    projectile_->stopAllActions();
    projectile_->setRotation(0);
    projectile_->runAction(engine::RotateTo::create(kSpinSeconds, kSpinDegrees));
    onProjectileMoved(flight);
}

void AnimalWarGame::onProjectileMoved(const Flight& flight) {
    projectile_->setPosition({flight.x(), flight.y()});
    projectile_->setOpacity(static_cast<std::uint8_t>(flight.opacity()));
    projectile_->setVisible(flight.isVisible());
    if (!flight.isVisible()) projectile_->stopAllActions();
}

void AnimalWarGame::onBloodChanged() {
    for (const Side side : kSides) {
        const float length = kBloodBarSize.width * match_.blood(side) / kFullBlood;
        const float left = kLooks[side].bloodBarAnchor.x * (kBloodBarSize.width - length);
        sides_[side].bloodBar->setTextureRect({left, 0, length, kBloodBarSize.height});
    }
}

void AnimalWarGame::onItemUsed(Side side, Item item) {
    playVoice(side, "weapon");
    sides_[side].itemButtons.at(item)->setVisible(false);
    if (const char* text = kItems[static_cast<std::size_t>(item)].noticeText) showItemNotice(side, text);
}

}  // namespace kovrane::animalwar

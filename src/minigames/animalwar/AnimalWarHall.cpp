#include "minigames/animalwar/AnimalWarHall.h"

#include "core/Stage.h"
#include "minigames/animalwar/CornerControls.h"
#include "minigames/memory/MemoryCard.h"
#include "scenes/LocinScrin.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::animalwar {
namespace {

constexpr Vec2 kTitlePosition{400, 480};
constexpr Vec2 kTitleAnchor{0.5f, 1};
constexpr PerSide<Vec2> kGuideHeadPositions{{345, 416}, {455, 416}};
constexpr float kGuideHeadScale = 0.3f;

AnimalWar::Choices& choices() {
    return AnimalWar::getInstance()->choices;
}

}  // namespace

// One side's animal, and the button that exchanges it.
struct AnimalWarHall::AnimalPicker {
    Side side;
    Vec2 picture;
    float scale;
    Vec2 button;
};

AnimalWarHall::AnimalWarHall() {
    setContentSize(kDesignSize);
    addBackground(this);
    addChild(make<CornerControls>(ClickCallback{this, &AnimalWarHall::onBack}), 1);
    showModePage();
}

void AnimalWarHall::showModePage() {
    Utils::createSprite(turnTo(Page::Mode), "text_game_title.png", kTitlePosition, kTitleAnchor);
    addButton("button_guid.png", {291, 0}, {this, &AnimalWarHall::showGuidePage});
    addButton("button_game_mode_player_1.png", {132, 80}, [this] { onModeChosen(Mode::OnePlayer); });
    addButton("button_game_mode_player_2.png", {413, 80}, [this] { onModeChosen(Mode::TwoPlayers); });
    addButton("button_memory_open.png", {592, 1}, [] { showMemoryCard(*LocinScrin::getInstance()); });
}

void AnimalWarHall::showLevelPage() {
    Utils::createSprite(turnTo(Page::Level), "image_select_level.png", {74, 480}, {0, 1});
    addButton("button_game_level_1.png", {130, 80}, [this] { onLevelChosen(Level::Easy); });
    addButton("button_game_level_3.png", {447, 80}, [this] { onLevelChosen(Level::Hard); });
}

void AnimalWarHall::showAnimalPage() {
    Utils::createSprite(turnTo(Page::Animal), "image_select_animal.png", kTitlePosition, kTitleAnchor);
    addButton("button_play.png", {302, 24}, [] { AnimalWar::getInstance()->showGame(); });
    if (choices().mode == Mode::OnePlayer) {
        addAnimalPicker({.side = Side::Dog, .picture = {400, 359}, .scale = 1, .button = {508, 122}});
    } else {
        addAnimalPicker({.side = Side::Cat, .picture = {181, 350}, .scale = 0.9f, .button = {143, 24}});
        addAnimalPicker({.side = Side::Dog, .picture = {619, 350}, .scale = 0.9f, .button = {581, 24}});
    }
}

engine::Node* AnimalWarHall::turnTo(Page page) {
    if (pageNode_) pageNode_->removeFromParent();
    page_ = page;
    pageNode_ = add<engine::Node>();
    return pageNode_;
}

void AnimalWarHall::showGuidePage() {
    Utils::createSprite(turnTo(Page::Guide), "bg_guide.png", {}, anchor::kBottomLeft);
    const PerSide<Animal> animals{guideAnimal_, otherAnimal(guideAnimal_)};
    for (const Side side : kSides) {
        engine::Sprite* head = Utils::createSprite(pageNode_, headImage(animals[side]),
                                                   kGuideHeadPositions[side], anchor::kCenter);
        head->setScale(kGuideHeadScale);
        head->setFlippedX(side == Side::Dog);
    }
}

void AnimalWarHall::addAnimalPicker(const AnimalPicker& picker) {
    const RefPtr<engine::Sprite> picture = Utils::createSprite(
        pageNode_, frameImage(choices().animals[picker.side]), picker.picture, anchor::kCenter);
    picture->setScale(picker.scale);
    addButton("button_change_animal.png", picker.button, [picture, side = picker.side] {
        Animal& animal = choices().animals[side];
        animal = otherAnimal(animal);
        picture->setTexture(frameImage(animal));
    });
}

void AnimalWarHall::addButton(const char* image, Vec2 position, engine::Callback<> action) {
    const auto onClick = [action = std::move(action)] {
        action();
        AnimalWar::playClick();
    };
    Utils::createButton(pageNode_, image, position, {this, onClick});
}

void AnimalWarHall::onModeChosen(Mode mode) {
    choices().mode = mode;
    if (mode == Mode::OnePlayer) {
        showLevelPage();
    } else {
        showAnimalPage();
    }
}

void AnimalWarHall::onLevelChosen(Level level) {
    choices().level = level;
    showAnimalPage();
}

void AnimalWarHall::onBack() {
    if (page_ == Page::Mode) {
        AnimalWar::playClick();
        Stage::getInstance()->onBack();
    } else if (page_ == Page::Animal && choices().mode == Mode::OnePlayer) {
        showLevelPage();
    } else {
        showModePage();
    }
}

}  // namespace kovrane::animalwar

#pragma once

#include "core/Types.h"
#include "minigames/animalwar/AnimalWar.h"

namespace kovrane::animalwar {

// The game's menu: mode, level, animals and the guide, one page at a time.
class AnimalWarHall : public engine::Node, public Singleton<AnimalWarHall> {
public:
    AnimalWarHall();

    void showModePage();
    void showLevelPage();
    void showAnimalPage();

private:
    enum class Page { Mode, Guide, Level, Animal };
    struct AnimalPicker;

    // Replaces the current page with an empty one.
    engine::Node* turnTo(Page page);
    void showGuidePage();
    void addAnimalPicker(const AnimalPicker& picker);
    // A button of the current page that clicks after its action.
    void addButton(const char* image, Vec2 position, engine::Callback<> action);

    void onModeChosen(Mode mode);
    void onLevelChosen(Level level);
    void onBack();

    Page page_ = Page::Mode;
    RefPtr<engine::Node> pageNode_;
    Animal guideAnimal_ = randomAnimal();
};

}  // namespace kovrane::animalwar

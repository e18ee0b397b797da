#pragma once

#include <map>

#include "minigames/animalwar/AnimalWar.h"
#include "minigames/animalwar/TouchAnimal.h"
#include "minigames/animalwar/TurnMarker.h"
#include "minigames/animalwar/WindGauge.h"

namespace kovrane::animalwar {

// The play field: shows a match, and hands it the time and the players' presses.
class AnimalWarGame : public engine::Layer, private MatchView {
public:
    explicit AnimalWarGame(const AnimalWar::Choices& choices);

    void startGame();
    const Match& getMatch() const { return match_; }

    void onEnter() override;
    void onExit() override;

private:
    struct SideNodes {
        RefPtr<engine::Sprite> animal;
        RefPtr<engine::Sprite> bloodBar;
        std::map<Item, RefPtr<engine::Node>> itemButtons;
    };

    void buildTopBar();
    void buildHead(Side side);
    void buildAnimals();
    void buildItems(Side side);
    void buildPauseLayer();

    void tick(float delta);
    void onComputerStep(float delta);
    void showItemNotice(Side side, const char* textImage);
    void showWinner(Side winner);

    void onAnimalPressed();
    void onHeadPressed();
    void onReplay();
    void onBack();

    void onStateSet(Side side, AnimalState state) override;
    void onFrame(Side side, const FrameCounter& animation) override;
    void onTurnChanged() override { AnimalWar::playSound("change_turn.mp3"); }
    void onWindChanged() override { windGauge_->setWind(match_.wind()); }
    void onAimingOpened() override { touchLayer_->prepareForTurn(); }
    void onAimingClosed() override { touchLayer_->setVisible(false); }
    void onClockTick(float shareLeft) override { turnMarker_->setTimeLeft(shareLeft); }
    void onThrown(const Flight& flight) override;
    void onProjectileMoved(const Flight& flight) override;
    void onBloodChanged() override;
    void onItemUsed(Side side, Item item) override;

    PerSide<Animal> animals_;
    Match match_;
    PerSide<SideNodes> sides_;
    RefPtr<WindGauge> windGauge_;
    RefPtr<TouchAnimal> touchLayer_;
    RefPtr<TurnMarker> turnMarker_;
    RefPtr<engine::Sprite> projectile_;
    RefPtr<engine::Node> noticeNode_;
    RefPtr<engine::Node> resultNode_;
    RefPtr<engine::Node> pauseLayer_;
};

}  // namespace kovrane::animalwar

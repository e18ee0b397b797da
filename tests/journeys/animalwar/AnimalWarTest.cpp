#include "engine/FileUtils.h"
#include "engine/SimpleAudioEngine.h"
#include "minigames/animalwar/AnimalWarGame.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane::animalwar {
namespace {

engine::SimpleAudioEngine& audio() {
    return *engine::SimpleAudioEngine::getInstance();
}

class AnimalWarJourney : public Journey {
protected:
    AnimalWarJourney() {
        forgetDownloads();
        server.config().miniGames = true;
        reachLogin();
    }

    ~AnimalWarJourney() override {
        for (const std::string& sound : audio().playedSounds()) {
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(sound)) << sound;
        }
    }

    // The frontmost picture of that name, or an empty box.
    static Rect pictureBox(const std::string& name) {
        Rect box;
        for (const engine::Shown& shown : visibleSprites()) {
            if (shown.name.ends_with(name + ".png")) box = shown.box;
        }
        return box;
    }

    void choose(const std::string& name) {
        const Rect box = pictureBox(name);
        ASSERT_GT(box.size.width, 0) << name;
        tapAt(box.origin + box.size.center());
    }

    void startGame(Mode mode) {
        AnimalWar::getInstance()->choices.animals = {Animal::Cat, Animal::Dog};
        choose(mode == Mode::OnePlayer ? "button_game_mode_player_1" : "button_game_mode_player_2");
        if (mode == Mode::OnePlayer) choose("button_game_level_1");
        choose("button_play");
    }

    static const Match& match() { return visibleNodes<AnimalWarGame>().at(0)->getMatch(); }
    static Vec2 animal(Side side) { return {kAnimalX[side], 70}; }

    void awaitTurn(Side side) {
        ASSERT_TRUE(
            waitUntil([side] { return match().turn() == side && match().phase() == Phase::Aim; }, 20));
    }

    // Holds the animal for as long as that power takes in the present wind.
    void throwWith(Side side, int power) {
        awaitTurn(side);
        press(animal(side));
        const int frames = (power - kForward[side] * match().wind()) / 2;
        for (int frame = 0; frame < frames; ++frame) wait(engine::Director::kFrameSeconds);
        snapshot(side == Side::Cat ? "animalwar_meter_cat" : "animalwar_meter_dog");
        release(animal(side));
    }

    void awaitLanding() {
        ASSERT_TRUE(waitUntil([] { return match().phase() != Phase::Flight; }));
    }
};

TEST_F(AnimalWarJourney, TheMenuLeadsToAGameAndBackOutOfTheApplication) {
    snapshot("animalwar_modes");
    choose("button_guid");
    snapshot("animalwar_guide");
    EXPECT_TRUE(showsSprite("bg_guide.png"));
    choose("button_back");
    choose("button_game_mode_player_1");
    snapshot("animalwar_levels");
    choose("button_game_level_3");
    snapshot("animalwar_animal");

    const Animal wanted = otherAnimal(AnimalWar::getInstance()->choices.animals.dog);
    choose("button_change_animal");
    EXPECT_TRUE(showsSprite(frameImage(wanted)));
    choose("button_play");
    EXPECT_EQ(match().scale(), 0.5f);
    EXPECT_TRUE(waitUntil([] { return showsSprite("image_turn.png"); }, 1));
    snapshot("animalwar_turn");
    awaitTurn(Side::Dog);
    EXPECT_TRUE(showsSprite(frameImage(wanted, AnimalState::Prepare, 24)));

    for (const char* page : {"image_select_animal.png", "image_select_level.png", "text_game_title.png"}) {
        choose("button_back");
        EXPECT_TRUE(showsSprite(page)) << page;
    }
    choose("button_game_mode_player_2");
    snapshot("animalwar_animals");
    choose("button_back");
    click({20, 450});
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_THAT(server.web().requests(), testing::IsEmpty());
}

TEST_F(AnimalWarJourney, EachPlayBuildsAFreshFieldFromTheLatestChoices) {
    startGame(Mode::OnePlayer);
    const WeakPtr<AnimalWarGame> first = visibleNodes<AnimalWarGame>().at(0);
    EXPECT_EQ(match().scale(), 1);
    for (int page = 0; page < 3; ++page) choose("button_back");
    choose("button_game_mode_player_2");
    choose("button_play");
    wait(0.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(match().scale(), 0.45f);
    EXPECT_TRUE(match().hasItem(Side::Cat, Item::Bomb));
}

TEST_F(AnimalWarJourney, EveryFrameShipsWithTheClient) {
    for (const Animal pet : {Animal::Cat, Animal::Dog}) {
        for (int number = 0; number <= static_cast<int>(AnimalState::Win); ++number) {
            const auto state = static_cast<AnimalState>(number);
            for (int frame = 1; frame <= seriesOf(state).frames; ++frame) {
                const std::string file = frameImage(pet, state, frame);
                EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file)) << file;
            }
        }
    }
}

TEST_F(AnimalWarJourney, TheComputerAnswersAThrowAndATimeOut) {
    startGame(Mode::OnePlayer);
    click(animal(Side::Dog));
    EXPECT_EQ(match().phase(), Phase::Prepare);
    throwWith(Side::Dog, 54);
    click(animal(Side::Dog));
    awaitLanding();
    EXPECT_EQ(match().blood(Side::Cat), 83);
    EXPECT_NEAR(pictureBox("bg_blood_cat").origin.x, 344 - 243, 1);
    wait(0.5f);
    snapshot("animalwar_hit");

    ASSERT_TRUE(waitUntil([] { return match().turn() == Side::Cat && match().phase() == Phase::Flight; }));
    awaitTurn(Side::Dog);
    wait(3);
    snapshot("animalwar_clock");
    EXPECT_NEAR(pictureBox("bg_timer_bar").size.width, 32, 2);
    wait(2.7f);
    ASSERT_EQ(match().turn(), Side::Cat);
    click(animal(Side::Cat));
    EXPECT_EQ(match().phase(), Phase::Aim);
    EXPECT_TRUE(waitUntil([] { return match().turn() == Side::Cat && match().phase() == Phase::Flight; }, 8));
}

TEST_F(AnimalWarJourney, AFullMeterThrowsByItselfAndAPauseHoldsTheFlight) {
    startGame(Mode::OnePlayer);
    awaitTurn(Side::Dog);
    press(animal(Side::Dog));
    wait(0.9f);
    release(animal(Side::Dog));
    click({365, 455});
    const Rect held = pictureBox("image_throw_item_11");
    EXPECT_LT(held.origin.x, 620);
    choose("button_back");
    wait(3);
    snapshot("animalwar_pause");
    EXPECT_NEAR(pictureBox("image_throw_item_11").origin.x, held.origin.x, 3);

    choose("button_play_normal");
    awaitLanding();
    EXPECT_EQ(match().phase(), Phase::Missed);
}

TEST_F(AnimalWarJourney, TwoFriendsPlayToTheEndAndAgain) {
    startGame(Mode::TwoPlayers);
    choose("button_function_double");
    tapAt({510, 410});
    snapshot("animalwar_notice_dog");
    EXPECT_TRUE(showsSprite("image_double_text.png"));
    EXPECT_FALSE(showsSprite("button_play_normal.png"));
    throwWith(Side::Dog, 0);

    awaitTurn(Side::Cat);
    tapAt({220, 410});
    snapshot("animalwar_notice_cat");
    for (int round = 0; round < 15; ++round) {
        throwWith(Side::Cat, 54);
        EXPECT_EQ(showsSprite("image_bomb_3.png"), round == 0);
        awaitLanding();
        if (match().blood(Side::Dog) == 0) break;
        throwWith(Side::Dog, 24);
    }
    wait(0.3f);
    snapshot("animalwar_winner");
    EXPECT_EQ(pictureBox("image_head_9").size.height, 100);
    EXPECT_THAT(audio().playedSounds(), testing::Contains("win.mp3"));

    choose("image_replay_text");
    EXPECT_FALSE(showsSprite("image_text_win.png"));
    EXPECT_NEAR(pictureBox("bg_blood_dog").size.width, 293, 1);
    choose("button_function_double");
    EXPECT_EQ(match().activeItem(), Item::Double);
}

TEST_F(AnimalWarJourney, SoundSwitchedOffInAGameStaysOffInTheMenuAndAfterARestart) {
    startGame(Mode::OnePlayer);
    choose("image_sound_3");
    choose("button_back");
    EXPECT_TRUE(showsSprite("image_sound_0.png"));

    restart();
    reachLogin();
    wait(0.1f);
    EXPECT_EQ(audio().getEffectsVolume(), 0);
    choose("image_sound_0");
    EXPECT_EQ(audio().getEffectsVolume(), 1);
}

TEST_F(AnimalWarJourney, ACalmStopsTheWindArrowForGood) {
    auto* gauge = scene()->add<WindGauge>();
    gauge->setWind(-20);
    wait(0.7f);
    EXPECT_TRUE(showsSprite("image_wind_left.png"));
    EXPECT_NEAR(pictureBox("bg_wind_left").origin.x, 357.3f, 0.1f);
    gauge->setWind(0);
    EXPECT_FALSE(waitUntil([] { return showsSprite("image_wind_left.png"); }, 2));
}

}  // namespace
}  // namespace kovrane::animalwar

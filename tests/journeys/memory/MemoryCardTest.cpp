#include <map>

#include "engine/SimpleAudioEngine.h"
#include "engine/UserDefault.h"
#include "minigames/memory/Theme.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using memory::kThemes;
using memory::Theme;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOpener = "button_memory_open.png";
constexpr const char* kBack = "button_memory_back.png";
constexpr const char* kPause = "button_memory_pause.png";
constexpr const char* kToLevels = "button_memory_back_normal.png";
constexpr const char* kReplay = "button_memory_replay_normal.png";
constexpr const char* kPlay = "button_memory_play_normal.png";
constexpr const char* kNextPage = "button_memory_next_normal.png";
constexpr const char* kPreviousPage = "button_memory_previous_normal.png";
constexpr const char* kUnwonLevel = "button_memory_level_0.png";
constexpr const char* kLockedLevel = "button_memory_level_none.png";
constexpr const char* kFullStar = "image_memory_star_1.png";
constexpr const char* kCry = "image_memory_cry.png";

class MemoryJourney : public Journey {
protected:
    MemoryJourney() { server.config().miniGames = true; }

    static engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
    static std::string record() { return store().getStringForKey(kThemes[0].progressKey); }
    static void haveWon(int levels, const Theme& theme = kThemes[0]) {
        std::string record;
        for (int level = 0; level < levels; ++level) record += std::to_string(level % 3 + 1) + "-";
        store().setStringForKey(theme.progressKey, record);
    }

    static std::vector<Rect> boxesOf(std::string_view file) {
        std::vector<Rect> boxes;
        for (const engine::Shown& sprite : visibleSprites()) {
            if (sprite.name.ends_with(file)) boxes.push_back(sprite.box);
        }
        return boxes;
    }
    static std::string pictureAt(Vec2 point) {
        std::string name;
        for (const engine::Shown& sprite : visibleSprites()) {
            if (sprite.box.containsPoint(point)) name = sprite.name;
        }
        return name;
    }
    static float timeBarWidth() { return boxesOf("image_memory_time.png").at(0).size.width; }
    static std::vector<std::string> takeSounds() {
        auto* audio = engine::SimpleAudioEngine::getInstance();
        std::vector<std::string> sounds = audio->playedSounds();
        audio->clearPlayedSounds();
        return sounds;
    }

    void tapPicture(std::string_view file) { click(boxesOf(file).at(0).center()); }
    void openGame() {
        ASSERT_TRUE(waitUntil([] { return showsSprite(kOpener); }));
        tapPicture(kOpener);
        takeSounds();
    }
    void openTheme(const Theme& theme = kThemes[0]) {
        openGame();
        tapPicture(theme.button);
    }

    // Looks at every card once and then takes the pairs that are left. Ends just after the last has gone.
    void clearBoard() {
        std::map<std::string, std::vector<Vec2>> seen;
        const std::vector<Rect> cards = boxesOf("card_back.png");
        for (std::size_t i = 0; i < cards.size(); i += 2) {
            const std::string first = turn(cards[i].center());
            const std::string second = turn(cards[i + 1].center());
            wait(0.45f);
            if (first == second) continue;
            seen[first].push_back(cards[i].center());
            seen[second].push_back(cards[i + 1].center());
        }
        for (const auto& [picture, places] : seen) {
            for (std::size_t i = 0; i < places.size(); i += 2) {
                turn(places[i]);
                turn(places[i + 1]);
                wait(0.45f);
            }
        }
    }
    std::string turn(Vec2 card) {
        click(card);
        return pictureAt(card);
    }
};

TEST_F(MemoryJourney, AWonLevelOpensTheNextAndKeepsItsStarsOverARestart) {
    openTheme();
    tapPicture(kLockedLevel);
    EXPECT_FALSE(shows("Door: "));
    tapPicture(kUnwonLevel);
    EXPECT_TRUE(shows("Door: 1"));
    clearBoard();
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"start_game.mp3", "click.mp3", "match.mp3"}));

    ASSERT_TRUE(waitUntil([] { return showsSprite(kPlay); }, 0.5f));
    EXPECT_THAT(takeSounds(), ElementsAre("win.mp3"));
    wait(0.1f);
    for (const std::size_t stars : {0, 1, 2, 3}) {
        EXPECT_EQ(boxesOf(kFullStar).size(), stars);
        wait(0.2f);
    }
    snapshot("memory-won");
    tapPicture(kPlay);
    EXPECT_TRUE(shows("Door: 2"));
    EXPECT_EQ(boxesOf("card_back.png").size(), 6u);

    restart();
    openTheme();
    EXPECT_EQ(record(), "3");
    EXPECT_TRUE(showsSprite("button_memory_level_3.png"));
    EXPECT_EQ(boxesOf(kLockedLevel).size(), 2u);
}

TEST_F(MemoryJourney, PauseHoldsTheClockAndIdlingLoses) {
    openTheme();
    tapPicture(kUnwonLevel);
    wait(3.5f);
    tapPicture(kPause);
    click(boxesOf("card_back.png").front().center());
    wait(8);
    EXPECT_NEAR(timeBarWidth(), 250, 3);
    EXPECT_EQ(boxesOf("card_back.png").size(), 4u);
    snapshot("memory-paused");

    tapPicture(kPlay);
    wait(3.4f);
    EXPECT_FALSE(showsSprite(kCry));
    wait(0.2f);
    EXPECT_TRUE(showsSprite(kCry));
    EXPECT_THAT(takeSounds(), ElementsAre("start_game.mp3", "lose.mp3"));
    snapshot("memory-lost");

    tapPicture(kReplay);
    EXPECT_FALSE(showsSprite(kCry));
    EXPECT_EQ(timeBarWidth(), 499);
    tapPicture(kPause);
    tapPicture(kToLevels);
    wait(8);
    EXPECT_FALSE(showsSprite(kCry));
    EXPECT_TRUE(showsSprite(kUnwonLevel));
    EXPECT_EQ(record(), "");
}

TEST_F(MemoryJourney, PauseAfterTheLastPairDoesNotHoldUpTheWin) {
    openTheme();
    tapPicture(kUnwonLevel);
    wait(4.5f);
    clearBoard();
    tapPicture(kPause);
    EXPECT_FALSE(showsSprite(kReplay));
    wait(1.5f);
    EXPECT_TRUE(showsSprite("image_memory_star_0.png"));
    snapshot("memory-won-slowly");
    const std::string won = record();
    EXPECT_THAT(won, testing::AnyOf("1", "2"));

    tapPicture(kPlay);
    wait(12);
    EXPECT_TRUE(showsSprite(kCry));
    EXPECT_EQ(record(), won);
}

TEST_F(MemoryJourney, TheLargestBoardTurnsTheCardUnderThePointerInEveryTheme) {
    openGame();
    for (const Theme& theme : kThemes) {
        const std::string prefix = theme.cardPrefix;
        haveWon(323, theme);
        tapPicture(theme.button);
        snapshot("memory-levels-" + prefix);
        tapPicture(kUnwonLevel);
        const std::vector<Rect> cards = boxesOf(prefix + "back.png");
        ASSERT_EQ(cards.size(), 96u);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            click({cards[i].getMaxX() - 1, cards[i].getMaxY() - 1});
            ASSERT_THAT(pictureAt(cards[i].center()), testing::ContainsRegex(prefix + "[0-9]+\\.png")) << i;
            if (i == 41) snapshot("memory-board-" + prefix);
            if (i % 2 == 1) wait(0.45f);
        }
        tapPicture(kPause);
        tapPicture(kToLevels);
        tapPicture(kBack);
    }
}

TEST_F(MemoryJourney, PagingStopsAtBothEnds) {
    openTheme();
    snapshot("memory-first-page");
    tapPicture(kPreviousPage);
    EXPECT_THAT(takeSounds(), IsEmpty());
    tapPicture(kNextPage);
    EXPECT_THAT(takeSounds(), ElementsAre("go.mp3"));
    EXPECT_EQ(boxesOf(kLockedLevel).size(), 4u);

    haveWon(324);
    tapPicture(kBack);
    tapPicture(kThemes[0].button);
    // The last levels, and then one empty page.
    tapPicture(kNextPage);
    EXPECT_THAT(takeSounds(), ElementsAre("go.mp3"));
    EXPECT_THAT(boxesOf("button_memory_level_1.png"), IsEmpty());
    tapPicture(kNextPage);
    EXPECT_THAT(takeSounds(), IsEmpty());
    tapPicture(kPreviousPage);
    tapPicture("button_memory_level_1.png");
    EXPECT_TRUE(shows("Door: 322"));
}

TEST_F(MemoryJourney, TheSoundSwitchSilencesTheGameAndIsRemembered) {
    openGame();
    tapPicture("button_memory_sound_active.png");
    restart();
    openTheme();
    EXPECT_TRUE(showsSprite("button_memory_sound_inactive.png"));
    tapPicture(kUnwonLevel);
    EXPECT_THAT(takeSounds(), IsEmpty());
    tapPicture("button_memory_sound_inactive.png");
    tapPicture("card_back.png");
    EXPECT_THAT(takeSounds(), ElementsAre("click.mp3"));
}

TEST_F(MemoryJourney, BackFromTheHomeScreenReturnsToTheMenu) {
    ASSERT_TRUE(waitUntil([] { return showsSprite(kOpener); }));
    snapshot("memory-opener");
    for (int visit = 0; visit < 2; ++visit) {
        openGame();
        wait(1);
        EXPECT_EQ(boxesOf("text_hero.png").at(0).origin, Vec2(41, 222));
        snapshot("memory-home");
        tapPicture(kBack);
        EXPECT_FALSE(showsSprite("bg_home.png"));
    }
    EXPECT_EQ(store().getIntegerForKey("memory.play_mini_game_times"), 1);
}

}  // namespace
}  // namespace kovrane

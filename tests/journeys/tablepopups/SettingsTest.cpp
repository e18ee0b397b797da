#include "core/Hooks.h"
#include "engine/SimpleAudioEngine.h"
#include "model/OPlayerInfo.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {
namespace {

constexpr PathId kSwitchOff{110};
constexpr PathId kSwitchOn{111};
constexpr PathId kMenuSettingsButton{202};
constexpr std::uint32_t kEveryGame = 0xFFFF;
constexpr std::uint32_t kSilence = UserHooks::kEffectsOff | UserHooks::kMusicOff;

class SettingsJourney : public TableJourney {
protected:
    void openInHall() {
        if (screen() != Screen::Hall) logIn();
        wait(1);
        tap(PathId::SettingsButton);
    }
    // The pages keep each row's control at its right end.
    void toggle(const Sight& caption) { tapAt({604, boxOf(caption).origin.y + 12}); }
    std::uint32_t closeAndSave() {
        tap(PathId::CloseButton);
        return standin::Reader(server.lastPayload(Command::SaveSettings)).int32();
    }
};

TEST_F(SettingsJourney, SilencesTheGameAndSavesThatOnClosing) {
    auto& audio = *engine::SimpleAudioEngine::getInstance();
    openInHall();
    audio.playBackgroundMusic("tune");
    toggle("Sound effects");
    snapshot("settings");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.clearPlayedSounds();
    toggle("Music");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(count(kSwitchOff), 2u);
    EXPECT_FALSE(server.received(Command::SaveSettings));
    EXPECT_EQ(closeAndSave(), kEveryGame | kSilence);
    EXPECT_FALSE(played(PathId::ClickSound));

    restart();
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
    openInHall();
    EXPECT_EQ(count(kSwitchOff), 2u);
    toggle("Sound effects");
    EXPECT_EQ(count(kSwitchOn), 1u);
    EXPECT_EQ(closeAndSave(), kEveryGame | UserHooks::kMusicOff);
    EXPECT_TRUE(played(PathId::ClickSound));
}

TEST_F(SettingsJourney, TheAllGamesBoxFollowsTheGamesAndLeadsThem) {
    openInHall();
    tap("Invitations");
    snapshot("settings-invitations");
    EXPECT_FALSE(shows(PathId::CheckOff));
    toggle("Tien Len II");
    EXPECT_EQ(OPlayerInfo::getInstance()->settings, kEveryGame & ~(1u << 5));
    EXPECT_EQ(count(PathId::CheckOff), 2u);

    // A page that comes back must still take clicks.
    tap("General");
    tap("Invitations");
    toggle("Tien Len II");
    EXPECT_FALSE(shows(PathId::CheckOff));

    toggle("All games");
    EXPECT_FALSE(shows(PathId::CheckOn));
    // The bits of the games that are not listed stay.
    EXPECT_EQ(closeAndSave(), 0b0010'1000'1000'1111u);
}

TEST_F(SettingsJourney, GamesWithoutABitOfTheirOwnLeaveTheSoundAlone) {
    accounts().user().settings = kSilence | 1u << 31;
    logIn();
    Writer games;
    games.byte(5);
    for (const int type : {26, 27, 32, 33, -1}) games.byte(type).string("Odd game").zeros(18);
    server.push(Command::GameList, games);
    openInHall();
    tap("Invitations");
    EXPECT_EQ(count("Odd game"), 1u);
    toggle("All games");
    toggle("All games");
    EXPECT_EQ(closeAndSave(), kSilence);
}

TEST_F(SettingsJourney, OffersTheShortcutsThatAreSwitchedOnButNotAtATable) {
    server.config().functionItem8Enabled = false;
    server.mute(Command::GetFriendList);
    openInHall();
    EXPECT_FALSE(shows("Ranking"));
    tap("Friends");
    EXPECT_TRUE(server.received(Command::GetFriendList));
    EXPECT_TRUE(server.received(Command::SaveSettings));
    EXPECT_FALSE(shows("Sound effects"));

    enterTable(arrangeTable(GameType::Tlmn2, 1, {2}));
    tap(PathId::SettingsButton);
    tap(kMenuSettingsButton);
    snapshot("settings-at-table");
    EXPECT_TRUE(shows("Sound effects"));
    EXPECT_FALSE(shows("Friends"));
}

}  // namespace

}  // namespace kovrane

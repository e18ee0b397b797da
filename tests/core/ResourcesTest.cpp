#include "core/AvatarImages.h"
#include "core/CardImages.h"
#include "core/ChipImages.h"
#include "core/DeviceId.h"
#include "core/Hooks.h"
#include "core/RSound.h"
#include "core/StorageKeys.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Resources : public CoreTest {
protected:
    Resources() { forgetTables(); }

    std::string download(const std::string& name) { return writeImage(name, {2, 2}); }
    static engine::SimpleAudioEngine& audio() { return *engine::SimpleAudioEngine::getInstance(); }
};

TEST_F(Resources, IdsOutsideTheTablesGiveNothingAndAreReported) {
    EXPECT_EQ(getText(TextId::Empty), "");
    EXPECT_EQ(getText(TextId{10}), ":.");
    EXPECT_EQ(getText(TextId{11}), "");
    EXPECT_EQ(getText(TextId{-1}), "");
    EXPECT_EQ(imagePath(PathId{5}), "");
    EXPECT_EQ(resolveResourcePath("lost.png"), "");
    EXPECT_THAT(missing(), ElementsAre("file lost.png", "path 5", "text -1", "text 11"));
}

TEST_F(Resources, AShippedFileBeatsTheResourceFolderWhichBeatsADownload) {
    const std::string shipped = writableDirectory() + "shipped/";
    engine::FileUtils::getInstance()->setResourcePath(shipped);
    setPath(PathId::ResourceFolder, "hd/");
    const auto ship = [&](const std::string& name) {
        ASSERT_TRUE(engine::FileUtils::writeDataToFile(engine::Data{1}, shipped + name));
    };

    const std::string downloaded = download("a.png");
    EXPECT_EQ(resolveResourcePath("a.png"), downloaded);
    ship("hd/a.png");
    EXPECT_EQ(resolveResourcePath("a.png"), "hd/a.png");
    ship("a.png");
    EXPECT_EQ(resolveResourcePath("a.png"), "a.png");

    ship("b.png");
    EXPECT_TRUE(isInWritablePath("a.png"));
    EXPECT_FALSE(isInWritablePath("b.png"));
}

TEST_F(Resources, AMissingFileGivesWayToTheFallback) {
    setPath(PathId::Fallback, "blank.png");
    EXPECT_EQ(resolveResourcePath("lost.png"), "blank.png");
    const std::string fallback = download("blank.png");
    EXPECT_EQ(resolveResourcePath("lost.png"), fallback);
    EXPECT_EQ(resolveResourcePath(""), fallback);
    EXPECT_EQ(resolveSavePath("lost.png"), "lost.png");
}

TEST(CardImages, EachGameNumbersItsCardsInItsOwnWay) {
    using enum GameType;
    const std::pair<GameType, std::map<int, int>> games[] = {
        {Tlmn, {{-2, 0}, {-1, 774}, {0, 775}, {3, 778}, {51, 826}, {52, 0}}},
        {GameType{8}, {{0, 775}}},
        {XiBirdto, {{0, 795}, {27, 822}, {28, 0}}},
        {Pohker, {{0, 823}, {4, 775}, {51, 822}}},
        {Binh, {{3, 0}, {4, 823}, {8, 775}, {55, 822}, {56, 0}}},
        {BaAnimalcay, {{3, 0}, {6, 826}, {7, 825}, {35, 801}, {36, 0}, {39, 0}, {40, 819}, {44, 0}}},
        {Lieng, {{7, 0}, {8, 823}, {12, 775}, {58, 822}, {59, 821}, {60, 0}}},
        {TaBirdla, {{0, 819}, {7, 826}, {8, 775}, {52, 0}}},
    };
    for (const auto& [game, pictures] : games) {
        for (const auto& [card, id] : pictures) {
            EXPECT_EQ(static_cast<int>(cardPathId(game, card, CardSet::Small)), id)
                << "game " << static_cast<int>(game) << ", card " << card;
        }
    }
}

TEST_F(Resources, CardPicturesFollowTheCurrentGame) {
    struct Poker : GameHooks {
        GameType getGameType() override { return GameType::Pohker; }
    };
    GameHooks::install<Poker>();
    setPath(PathId{774}, download("back.png"));
    setPath(PathId{876}, download("large_two.png"));
    EXPECT_THAT(getCardImagePath(0xFF), EndsWith("back.png"));
    EXPECT_THAT(getCardImagePathAlt(0), EndsWith("large_two.png"));
}

TEST_F(Resources, AnyPhotoIdHasAnAvatar) {
    setPath(PathId{522}, "face");
    const std::pair<double, std::string> cases[] = {{40, "face06.png"},
                                                    {33, "face33.png"},
                                                    {1e13, "face28.png"},
                                                    {-3, "face00.png"},
                                                    {INFINITY, "face00.png"}};
    for (const auto& [id, file] : cases) {
        const std::string path = download(file);
        EXPECT_EQ(getAvatarPath(id), path) << id;
    }
}

TEST(ChipImages, AnAmountBecomesChipsFromTheUnitsUpwards) {
    using enum ChipOrder;
    const std::tuple<int, ChipOrder, std::vector<int>> cases[] = {
        {-5, Flight, {}},
        {2'000'000'000, Flight, {}},
        {1234, Flight, {750, 750, 759, 756, 768, 748}},
        {30'000'000, Flight, {761, 758}},
        {300'000'000, Flight, {767, 770}},
        {8000, Flight, {754, 751, 748}},
        {800, Pile, {771, 768, 765}},
        {8000, Pile, {751, 748, 754}},
        {8'000'000, Pile, {749, 752, 755}},
        {80'000'000, Pile, {761, 758, 764}},
    };
    for (const auto& [amount, order, expected] : cases) {
        std::vector<int> ids;
        for (const PathId id : chipPathIds(amount, order)) ids.push_back(static_cast<int>(id));
        EXPECT_EQ(ids, expected) << amount;
    }
}

TEST_F(Resources, AChipWithoutAPictureIsLeftOut) {
    setPath(PathId{750}, download("two.png"));
    const auto chips = createNumberSprites(3);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0]->getAnchorPoint(), anchor::kBottomLeft);
}

TEST_F(Resources, EachSettingsBitSilencesItsOwnKindOfSound) {
    struct User : UserHooks {
        std::uint32_t getSettings() override { return settings; }
        std::uint32_t settings = 0;
    };
    User& user = UserHooks::install<User>();
    const auto play = [&](std::uint32_t settings) {
        user.settings = settings;
        audio().clearPlayedSounds();
        RSound::getInstance()->playEffect("click.wav");
        RSound::getInstance()->playMusic("tune.wav", true);
        return audio().playedSounds();
    };
    EXPECT_THAT(play(0x2000000), ElementsAre("tune.wav"));
    EXPECT_THAT(play(0x4000000), ElementsAre("click.wav"));

    RSound::getInstance()->stopMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(Resources, TheStoredVolumesAreAppliedOnce) {
    engine::UserDefault::getInstance()->setFloatForKey(key::kMusicVolume, 0);
    scene()->addChild(RSound::getInstance());
    step(0.1f);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio().getEffectsVolume(), 1);

    RSound::getInstance()->setVolumes(0.5f, 0.25f);
    step(0.1f);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio().getEffectsVolume(), 0.25f);
}

TEST_F(Resources, TheDeviceIdLastsUnlessTheServerCallsItAPlaceholder) {
    const std::string first = getDeviceId();
    engine::resetPlatformForTest(writableDirectory());
    EXPECT_EQ(getDeviceId(), first);

    setText(TextId{43}, first);
    EXPECT_NE(getDeviceId(), first);
    EXPECT_THAT(missing(), IsEmpty());
}

}  // namespace
}  // namespace kovrane

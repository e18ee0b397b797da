#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/SimpleAudioEngine.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

class Audio : public PlatformFixture {
protected:
    // A quarter of a second of 8-bit WAV, under a name that says otherwise.
    std::string writeSound() const {
        constexpr char kHeader[] =
            "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\x08\0\0";
        Data wav(kHeader, kHeader + sizeof kHeader - 1);
        wav.resize(wav.size() + 0x800, 0xF0);
        FileUtils::writeDataToFile(wav, path("click.mp3"));
        return path("click.mp3");
    }
};

TEST_F(Audio, AnEffectReachesTheDeviceOnceItsFileIsThere) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", path("heard.raw").c_str(), 1);
    SimpleAudioEngine audio(SimpleAudioEngine::Output::Device);
    audio.playEffect(path("click.mp3"));
    audio.playEffect(writeSound());
    EXPECT_TRUE(eventually([&] {
        const Data heard = FileUtils::getInstance()->getDataFromFile(path("heard.raw"));
        return std::ranges::any_of(heard, [](std::uint8_t sample) { return sample != 0; });
    }));
}

TEST_F(Audio, TheEmptyNameStopsTheMusic) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SimpleAudioEngine audio(SimpleAudioEngine::Output::Device);
    audio.playBackgroundMusic(writeSound(), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(Audio, AMachineWithoutSoundStaysSilent) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "no-such-card", 1);
    testing::internal::CaptureStderr();
    SimpleAudioEngine audio(SimpleAudioEngine::Output::Device);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    audio.setEffectsVolume(0.5F);
    audio.playEffect(writeSound());
    audio.playBackgroundMusic(writeSound());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(Audio, EffectsAskedForDuringAPauseAreDropped) {
    SimpleAudioEngine& audio = *SimpleAudioEngine::getInstance();
    audio.pauseAllEffects();
    audio.playEffect("deal.mp3");
    audio.resumeAllEffects();
    audio.playEffect("win.mp3");
    EXPECT_THAT(audio.playedSounds(), testing::ElementsAre("win.mp3"));
}

}  // namespace
}  // namespace engine

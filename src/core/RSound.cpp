#include "core/RSound.h"

#include <array>

#include "core/Hooks.h"
#include "core/RPath0.h"
#include "core/StorageKeys.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/UserDefault.h"
#include "utils/Numbers.h"

namespace kovrane {
namespace {

constexpr float kStartDelay = 0.01f;
constexpr float kFullVolume = 1;

// The path ids of the effects that are worth keeping in memory.
constexpr std::array kCommonEffects{881, 882, 974, 883, 891, 898, 914, 906, 921, 905, 913, 928,
                                    929, 930, 933, 934, 936, 937, 939, 940, 959, 960, 961, 962,
                                    964, 965, 966, 967, 968, 969, 973, 972, 953, 941};

engine::SimpleAudioEngine& audio() {
    return *engine::SimpleAudioEngine::getInstance();
}

bool isMuted(std::uint32_t settingsBit) {
    return Utils::hasFlags(UserHooks::get().getSettings(), settingsBit);
}

}  // namespace

RSound::RSound() {
    scheduleOnce(&RSound::loadVolumes, kStartDelay);
}

void RSound::playEffect(PathId id) {
    // The mini games use the same buttons, but come without a path table.
    if (RPath0::getInstance()->entries.empty()) return;
    playEffect(imagePath(id));
}

void RSound::playEffect(const std::string& path) {
    if (!isMuted(UserHooks::kEffectsOff)) audio().playEffect(path);
}

void RSound::playMusic(const std::string& path, bool loop) {
    if (!isMuted(UserHooks::kMusicOff)) audio().playBackgroundMusic(path, loop);
}

void RSound::stopMusic() {
    if (audio().isBackgroundMusicPlaying()) audio().stopBackgroundMusic();
}

void RSound::pauseMusic() {
    audio().pauseBackgroundMusic();
}

void RSound::pauseAll() {
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void RSound::resumeAll() {
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}

void RSound::stopAll() {
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

void RSound::setVolumes(float music, float effects) {
    audio().setEffectsVolume(effects);
    setMusicVolume(music);
}

void RSound::setMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void RSound::preloadEffects() {
    for (const int id : kCommonEffects) audio().preloadEffect(imagePath(PathId{id}));
}

void RSound::unloadEffects() {
    for (const int id : kCommonEffects) audio().unloadEffect(imagePath(PathId{id}));
}

void RSound::loadVolumes(float) {
    const engine::UserDefault* stored = engine::UserDefault::getInstance();
    setVolumes(stored->getFloatForKey(key::kMusicVolume, kFullVolume),
               stored->getFloatForKey(key::kEffectsVolume, kFullVolume));
}

void playEffect(PathId id) {
    RSound::getInstance()->playEffect(id);
}

}  // namespace kovrane

#include "engine/SimpleAudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/detail/AudioDevice.h"
#include "engine/detail/Services.h"

namespace engine {
namespace {

// To the mixer this means every channel, or when playing, any free one.
constexpr int kAnyChannel = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    auto& audio = services().audio;
    if (!audio) audio = std::make_unique<SimpleAudioEngine>(Output::Device);
    return audio.get();
}

SimpleAudioEngine::SimpleAudioEngine(Output output)
    : device_(output == Output::Device ? AudioDevice::open() : nullptr),
      recording_(output == Output::Record) {}

SimpleAudioEngine::~SimpleAudioEngine() = default;

void SimpleAudioEngine::playEffect(const std::string& file) {
    // Messages keep arriving while the window is minimised, and their sounds would be stale on return.
    if (effectsPaused_) return;
    if (recording_) played_.push_back(file);
    if (Mix_Chunk* chunk = device_ ? device_->effect(file) : nullptr) Mix_PlayChannel(kAnyChannel, chunk, 0);
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    if (device_) device_->effect(file);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    if (device_) device_->forgetEffect(file);
}

void SimpleAudioEngine::pauseAllEffects() {
    effectsPaused_ = true;
    if (device_) Mix_Pause(kAnyChannel);
}

void SimpleAudioEngine::resumeAllEffects() {
    effectsPaused_ = false;
    if (device_) Mix_Resume(kAnyChannel);
}

void SimpleAudioEngine::stopAllEffects() {
    if (device_) Mix_HaltChannel(kAnyChannel);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    if (file.empty()) return;
    if (recording_) played_.push_back(file);
    musicStarted_ = recording_ || (device_ && device_->playMusic(file, loop));
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (device_) Mix_PauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (device_) Mix_ResumeMusic();
}

void SimpleAudioEngine::stopBackgroundMusic() {
    musicStarted_ = false;
    if (device_) device_->stopMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return musicStarted_ && (!device_ || Mix_PlayingMusic());
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (device_) Mix_Volume(kAnyChannel, mixerVolume(effectsVolume_));
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace engine

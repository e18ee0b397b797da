#include "engine/detail/AudioDevice.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "engine/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms, so that a click sounds with the press.
constexpr int kBufferSamples = 1024;
// Dealing plays a sound for every card.
constexpr int kSimultaneousEffects = 32;

// Given a stream and not a name, the mixer tells the format from the content.
SDL_RWops* openStream(const std::string& file) {
    return SDL_RWFromFile(FileUtils::getInstance()->fullPathForFilename(file).c_str(), "rb");
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    // ALSA prints a page of complaints when there is no sound card, which is no error to us.
    snd_lib_error_set_handler(&ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kSimultaneousEffects);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::effect(const std::string& file) {
    auto& chunk = effects_[file];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(openStream(file), SDL_TRUE));
    return chunk.get();
}

bool AudioDevice::playMusic(const std::string& file, bool loop) {
    music_.reset(Mix_LoadMUS_RW(openStream(file), SDL_TRUE));
    return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
}

}  // namespace engine

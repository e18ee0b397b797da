#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

// The opened mixer, with the sounds that it has decoded.
class AudioDevice {
public:
    // Null when the machine has no sound.
    static std::unique_ptr<AudioDevice> open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Null for a file that is missing or is no sound. That is not remembered, since it may yet be downloaded.
    Mix_Chunk* effect(const std::string& file);
    void forgetEffect(const std::string& file) { effects_.erase(file); }
    bool playMusic(const std::string& file, bool loop);
    void stopMusic() { music_.reset(); }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    AudioDevice() = default;

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace engine

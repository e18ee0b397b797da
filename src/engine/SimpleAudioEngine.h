#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

// Plays sound effects and one music track. Files are named as for FileUtils and decoded by their content,
// whatever their extension. A missing file or audio device means silence, never an error.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();

    // Record plays nothing and notes what was asked for instead.
    enum class Output { Device, Record };
    explicit SimpleAudioEngine(Output output);
    ~SimpleAudioEngine();

    void playEffect(const std::string& file);
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // The empty name stops the music.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // Volumes run from 0 to 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    bool areEffectsPaused() const { return effectsPaused_; }

    // With Output::Record, the files given to `playEffect` and `playBackgroundMusic`, oldest first.
    const std::vector<std::string>& playedSounds() const { return played_; }
    void clearPlayedSounds() { played_.clear(); }

private:
    // Null when recording or when the machine has no sound.
    std::unique_ptr<AudioDevice> device_;
    bool recording_;
    std::vector<std::string> played_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool effectsPaused_ = false;
    bool musicStarted_ = false;
};

}  // namespace engine

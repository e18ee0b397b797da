#pragma once

#include <string>

#include "core/PathId.h"
#include "core/Singleton.h"
#include "engine/Node.h"

namespace kovrane {

// Plays all sound, as far as the user's settings allow. It applies the stored volumes once it is in the
// scene.
class RSound : public engine::Node, public Singleton<RSound> {
public:
    RSound();

    void playEffect(PathId id);
    void playEffect(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();

    void pauseAll();
    void resumeAll();
    void stopAll();

    // Volumes run from 0 to 1.
    void setVolumes(float music, float effects);
    void setMusicVolume(float volume);

    void preloadEffects();
    void unloadEffects();

private:
    void loadVolumes(float delta);
};

// Short for RSound::getInstance()->playEffect(id).
void playEffect(PathId id);

}  // namespace kovrane

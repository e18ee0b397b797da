#include "minigames/memory/Sounds.h"

#include <array>

#include "core/RSound.h"
#include "engine/SimpleAudioEngine.h"
#include "minigames/memory/Storage.h"

namespace kovrane::memory {
namespace {

// In the order of Sound.
constexpr std::array kFiles{"click.mp3",   "go.mp3",  "start_game.mp3", "match.mp3",
                            "unmatch.mp3", "win.mp3", "lose.mp3"};

}  // namespace

void preloadSounds() {
    for (const char* file : kFiles) engine::SimpleAudioEngine::getInstance()->preloadEffect(file);
}

void play(Sound sound) {
    if (isSoundOn()) RSound::getInstance()->playEffect(kFiles[static_cast<std::size_t>(sound)]);
}

}  // namespace kovrane::memory

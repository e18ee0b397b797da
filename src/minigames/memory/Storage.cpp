#include "minigames/memory/Storage.h"

#include "engine/UserDefault.h"

namespace kovrane::memory {
namespace {

constexpr const char* kSoundKey = "memory.soundVolume";
constexpr const char* kPlayCountKey = "memory.play_mini_game_times";
constexpr float kLeastAudibleVolume = 0.1f;

engine::UserDefault& store() {
    return *engine::UserDefault::getInstance();
}

}  // namespace

Progress loadProgress(const Theme& theme) {
    return Progress(store().getStringForKey(theme.progressKey));
}

void saveResult(const Theme& theme, int level, int stars) {
    Progress progress = loadProgress(theme);
    progress.addWin(level, stars);
    store().setStringForKey(theme.progressKey, progress.toRecord());
    store().flush();
}

bool isSoundOn() {
    return store().getFloatForKey(kSoundKey, 1) >= kLeastAudibleVolume;
}

void setSoundOn(bool on) {
    store().setFloatForKey(kSoundKey, on ? 1 : 0);
    store().flush();
}

void countOpening() {
    // Unsigned, so that even a damaged count cannot overflow.
    const auto count = static_cast<unsigned>(store().getIntegerForKey(kPlayCountKey));
    store().setIntegerForKey(kPlayCountKey, static_cast<int>(count + 1));
}

}  // namespace kovrane::memory

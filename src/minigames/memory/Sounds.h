#pragma once

namespace kovrane::memory {

enum class Sound { Click, TurnPage, Start, Match, Mismatch, Win, Lose };

void preloadSounds();
// Silent while the game's own sound switch is off.
void play(Sound sound);

}  // namespace kovrane::memory

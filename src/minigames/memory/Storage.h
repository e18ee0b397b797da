#pragma once

#include "minigames/memory/Progress.h"
#include "minigames/memory/Theme.h"

// What the memory game keeps from one run to the next.
namespace kovrane::memory {

Progress loadProgress(const Theme& theme);
void saveResult(const Theme& theme, int level, int stars);

bool isSoundOn();
void setSoundOn(bool on);

void countOpening();

}  // namespace kovrane::memory

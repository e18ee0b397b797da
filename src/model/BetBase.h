#pragma once

#include "engine/Layer.h"

namespace kovrane {

// The common type of the betting games' chip stacks.
class BetBase : public engine::Layer {};

}  // namespace kovrane

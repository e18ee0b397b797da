#pragma once

#include <cstdint>

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

// The engine's everyday values and pointers, usable without their namespace.
namespace kovrane {

using engine::Callback;
using engine::Color3B;
using engine::Color4B;
using engine::kDesignSize;
using engine::make;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::WeakPtr;

namespace anchor = engine::anchor;
namespace color = engine::color;

}  // namespace kovrane

#pragma once

#include <string>

#include "ui/ButtonBuilders.h"

// The buttons that the screens of the memory game have in common.
namespace kovrane::memory {

// The button in the top left corner: "back" or "pause".
inline void addCornerButton(engine::Node* parent, const std::string& name, ClickCallback onClick) {
    Utils::createButton(parent, "button_memory_" + name + ".png", {2, 428}, std::move(onClick));
}

// A button that lights up while pressed: "back", "replay", "play", "next" or "previous".
inline void addLitButton(engine::Node* parent, const std::string& name, Vec2 position,
                         ClickCallback onClick) {
    const std::string stem = "button_memory_" + name;
    Utils::createImageButton(parent, stem + "_normal.png", stem + "_over.png", position, std::move(onClick));
}

}  // namespace kovrane::memory

#pragma once

#include <string>

#include "core/Singleton.h"

namespace engine {
class Node;
}

namespace kovrane {

// Where a port without a keyboard opens its own text dialog. On the desktop people type into the edit boxes.
class EditTextBox : public Singleton<EditTextBox> {
public:
    void open(engine::Node* /*owner*/, int /*field*/, int /*maxLength*/, const std::string& /*text*/,
              const std::string& /*title*/) {}
};

// Where such a port opens its editor for a text with emotions.
class EditEmotion : public Singleton<EditEmotion> {
public:
    void open(engine::Node* /*owner*/, int /*field*/, const std::string& /*text*/) {}
};

}  // namespace kovrane

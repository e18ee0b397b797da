#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// The settings page with the sound switches and, away from a table, the shortcuts to the lobby's popups.
class SettingCommon : public engine::Node {
public:
    explicit SettingCommon(Callback<> onShortcutChosen);

private:
    void addSwitch(const std::string& caption, std::uint32_t offBit, float y);
};

}  // namespace kovrane

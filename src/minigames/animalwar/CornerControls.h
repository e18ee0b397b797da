#pragma once

#include "ui/ButtonBuilders.h"

namespace kovrane::animalwar {

// The back button and the sound switch in the top corners of the menu and of the play field.
class CornerControls : public engine::Node {
public:
    explicit CornerControls(ClickCallback onBack);

    // The switch may have been turned on the other screen.
    void onEnter() override;

private:
    void onSoundToggled();
    void applySoundSwitch();

    RefPtr<engine::Sprite> soundSprite_;
};

}  // namespace kovrane::animalwar

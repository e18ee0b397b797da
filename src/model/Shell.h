#pragma once

#include "core/Seam.h"

namespace kovrane {

// What the model needs of the nodes that live beside the screens. The screens themselves are switched by
// Stage.
class Shell : public Seam<Shell> {
public:
    // Opens the dice popup, if the configuration enables it.
    virtual void showTaiNoXiu() {}
    // Closes the popups that outlive a change of screen: friend requests and the dice popup.
    virtual void closeLastingPopups() {}
};

}  // namespace kovrane

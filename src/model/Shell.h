#pragma once

#include "core/Seam.h"

namespace kovrane {

// What the model needs of the nodes that live beside the screens. The screens themselves are switched by
// Stage.
class Shell : public Seam<Shell> {
public:
    // Opens the dice popup, if the configuration enables it.
    virtual void showTaiNoXiu() {}
};

}  // namespace kovrane

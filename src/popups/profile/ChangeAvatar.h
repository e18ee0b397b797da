#pragma once

#include "ui/OList.h"

namespace kovrane {

// The grid from which the user picks an avatar. It covers the profile page.
class ChangeAvatar : public OList {
public:
    ChangeAvatar();

    void close() { removeFromParent(); }

private:
    class AvatarItem;

    void buildWindow();
    void buildCells();
    void addCell(double avatarId, int column, int row);
    void selectAvatar(ActionTouch* touch);
};

}  // namespace kovrane

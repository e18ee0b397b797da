#pragma once

#include "model/records/Players.h"
#include "popups/common/PopupFrame.h"

namespace kovrane {

// Asks whether the user accepts another player as a friend. Only an answer closes it.
class FrioendRequest : public PopupFrame {
public:
    explicit FrioendRequest(FriendRequest request);

private:
    void answer(bool accept);

    FriendRequest request_;
};

}  // namespace kovrane

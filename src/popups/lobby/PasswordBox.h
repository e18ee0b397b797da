#pragma once

#include <string>

#include "popups/common/PopupFrame.h"

namespace kovrane {

// Asks for a locked table's password. The table list carries the password, so the client does the checking
// and sends a request only when it matches.
class PasswordBox : public PopupFrame {
public:
    // For joining the table without taking a seat.
    static constexpr int kNoSeat = -1;

    PasswordBox();

    void setBoard(int boardId, int seat, std::string password);
    void submit();

    void onExit() override;

private:
    RefPtr<engine::EditBox> field_;
    int boardId_ = 0;
    int seat_ = kNoSeat;
    std::string password_;
};

}  // namespace kovrane

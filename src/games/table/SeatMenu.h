#pragma once

#include <span>
#include <string>

#include "games/table/SeatGeometry.h"
#include "ui/ButtonBase.h"

namespace kovrane {

class OBoard;
class OPlayer;

// What the user can do about the player on one seat. It closes itself after an entry has done its work, and
// on a click beside the entries.
class SeatMenu : public LayerOption {
public:
    SeatMenu(const OPlayer& player, std::span<const SeatMenuEntry> entries);

    int getUserId() const { return userId_; }

private:
    void addEntry(const SeatMenuEntry& entry);
    void onProfileClicked();
    void onRequest241Clicked();
    void onRequest279Clicked();
    void onRequest279Confirmed();

    RefPtr<OBoard> board_;
    int userId_;
    std::string name_;
};

}  // namespace kovrane

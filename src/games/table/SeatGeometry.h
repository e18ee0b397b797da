#pragma once

#include <vector>

// Who is shown where. A table has four, five or six views, counted anticlockwise from the user's own at the
// bottom, which is position 0. The server's seats count from 1.
namespace kovrane {

// Both seats must lie between 1 and the number of views.
constexpr int relativePosition(int seat, int mySeat, int viewCount) {
    return (seat - mySeat + viewCount) % viewCount;
}

// The edge of the table that a view lies on, which decides where its menu and its bubble have room.
enum class Side { Right, Top, Left };
Side sideOf(int position, int viewCount);

constexpr bool isOnLeftHalf(int position, int viewCount) {
    return position == 0 || position > viewCount / 2;
}

// Which free views go without a button first, at a table with fewer seats than views. Only tables of four
// views know SidesFirst, which leaves two players opposite each other; the others always trim the highest
// first.
enum class TrimOrder { SidesFirst, HighestFirst };

// For each view, whether it offers a button to sit down or to invite.
std::vector<bool> offeredViews(const std::vector<bool>& taken, int seatCount, TrimOrder order);

enum class SeatAction { Request241, Request279, Profile };

struct SeatMenuCase {
    int position = 0;
    int viewCount = 4;
    bool ownsTable = false;
    bool gameRuns = false;
    // Request 279 was already sent about this player.
    bool listed = false;
};

struct SeatMenuEntry {
    SeatAction action;
    // From the left edge of the seat panel.
    int x;

    bool operator==(const SeatMenuEntry&) const = default;
};

// Empty when the profile is all there is to offer: it then opens without a menu.
std::vector<SeatMenuEntry> seatMenuEntries(const SeatMenuCase& click);

}  // namespace kovrane

#include "games/table/SeatGeometry.h"

#include <array>
#include <numeric>

namespace kovrane {
namespace {

std::vector<int> trimSequence(int viewCount, TrimOrder order) {
    if (order == TrimOrder::SidesFirst && viewCount == 4) return {3, 1, 2, 0};
    std::vector<int> positions(viewCount);
    std::iota(positions.rbegin(), positions.rend(), 0);
    return positions;
}

// The x of each entry in the three menus that there are.
struct MenuColumns {
    std::array<int, 2> without241;
    std::array<int, 2> without279;
    std::array<int, 3> full;
};

// In the order of Side.
constexpr std::array<MenuColumns, 3> kMenuColumns{{
    {{-105, 15}, {-65, 15}, {-192, -105, 15}},
    {{-60, 60}, {-35, 45}, {-112, -25, 95}},
    {{0, 120}, {0, 80}, {0, 87, 207}},
}};

}  // namespace

Side sideOf(int position, int viewCount) {
    if (position == 0 || position == viewCount - 1) return Side::Left;
    return position < viewCount / 2 ? Side::Right : Side::Top;
}

std::vector<bool> offeredViews(const std::vector<bool>& taken, int seatCount, TrimOrder order) {
    const int viewCount = static_cast<int>(taken.size());
    std::vector<bool> offered = taken;
    offered.flip();
    int surplus = viewCount - seatCount;
    for (const int position : trimSequence(viewCount, order)) {
        if (surplus <= 0 || !offered[position]) continue;
        offered[position] = false;
        --surplus;
    }
    return offered;
}

std::vector<SeatMenuEntry> seatMenuEntries(const SeatMenuCase& click) {
    using enum SeatAction;
    if (click.ownsTable && click.position == 0) return {};

    const MenuColumns& x = kMenuColumns[static_cast<int>(sideOf(click.position, click.viewCount))];
    const bool offers241 = click.ownsTable && !click.gameRuns;
    const bool offers279 = !click.listed;
    if (offers241 && offers279)
        return {{Request241, x.full[0]}, {Request279, x.full[1]}, {Profile, x.full[2]}};
    if (offers241) return {{Request241, x.without279[0]}, {Profile, x.without279[1]}};
    if (offers279) return {{Request279, x.without241[0]}, {Profile, x.without241[1]}};
    return {};
}

}  // namespace kovrane

#pragma once

#include <cstdint>
#include <vector>

#include "model/records/Players.h"
#include "popups/common/PagedList.h"
#include "popups/common/PlateRow.h"

namespace kovrane {

// One page of a ranking. A click on a player asks for their profile.
class TopList : public PagedList {
public:
    // A player's place, avatar, name, level and money.
    class TopItem : public PlateRow {
    public:
        TopItem(std::int64_t place, const OFrioend& player);

        int getUserId() const { return userId_; }

    private:
        void addPlace(std::int64_t place);

        int userId_;
    };
    using PageItem = PageRow;

    TopList();

    void setData(int kind, const std::vector<OFrioend>& players, int page);

private:
    void onRowClicked(ActionTouch* touch);
};

}  // namespace kovrane

#pragma once

#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// A scrolling table of things and the money that goes with each, on the right half of a page. Left at the
// page's origin, it places itself.
class PriceTable : public engine::Node {
public:
    struct Row {
        std::string caption;
        int money = 0;
    };

    explicit PriceTable(const std::vector<Row>& rows);
};

}  // namespace kovrane

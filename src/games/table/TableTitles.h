#pragma once

#include "core/Types.h"
#include "engine/Node.h"

namespace engine {
class Label;
}

namespace kovrane {

class OBoard;

// The table's name and its stake, in the top-left corner.
class TableTitles : public engine::Node {
public:
    explicit TableTitles(const OBoard& board);

    void refresh(const OBoard& board);

private:
    RefPtr<engine::Label> titleLabel_;
    RefPtr<engine::Label> stakeLabel_;
};

}  // namespace kovrane

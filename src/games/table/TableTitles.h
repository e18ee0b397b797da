#pragma once

#include <span>

#include "core/Types.h"
#include "engine/Node.h"
#include "games/table/TableLayout.h"

namespace engine {
class Label;
}

namespace kovrane {

class OBoard;

// The table's name and its stake, in the top-left corner. A stake that a seat would cover moves up beside the
// name.
class TableTitles : public engine::Node {
public:
    TableTitles(const OBoard& board, std::span<const SeatLayout> seats);

    void refresh(const OBoard& board);

private:
    std::span<const SeatLayout> seats_;
    RefPtr<engine::Label> titleLabel_;
    RefPtr<engine::Label> stakeLabel_;
};

}  // namespace kovrane

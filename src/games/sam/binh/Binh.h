#pragma once

#include "games/sam/binh/BinhCard.h"
#include "games/sam/binh/BinhTimer.h"
#include "games/table/TableScene.h"

namespace kovrane {

class BinhBoard;

// The table of Binh, where each player arranges thirteen cards into three hands.
class Binh : public TableScene {
public:
    explicit Binh(BinhBoard& board);

    BinhCard& handView(int position) const { return *handViews_.at(position); }
    BinhTimer& arrangeTimer() const { return *arrangeTimer_; }

private:
    void clearGameView() override;

    engine::Vector<BinhCard> handViews_;
    RefPtr<BinhTimer> arrangeTimer_;
};

void registerBinh();

}  // namespace kovrane

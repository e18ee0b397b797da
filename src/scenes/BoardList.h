#pragma once

#include "engine/ScrollView.h"
#include "scenes/BoardItem2.h"
#include "ui/OLayer.h"

namespace kovrane {

// The scrolling list of the current room's tables.
class BoardList : public engine::Layer {
public:
    explicit BoardList(BoardItem2::ClickHandler onBoardClicked);

    // Sorts ORoom's tables and lets a new row for each slide in.
    void reloadBoards();
    // Redraws one table's row where it is.
    void refreshBoardItem(int boardId);

private:
    // The parent of the rows. It passes its touches on, so that the view scrolls.
    class BoardListContent : public OLayer {
    public:
        BoardListContent() : OLayer(Touches::PassOn) {}

        std::vector<BoardItem2*> getRows() const;
        void onTouchEnded(const engine::Touch& touch) override;
    };

    BoardItem2::ClickHandler onBoardClicked_;
    RefPtr<BoardListContent> content_;
    RefPtr<engine::ScrollView> scrollView_;
};

}  // namespace kovrane

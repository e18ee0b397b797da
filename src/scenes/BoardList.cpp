#include "scenes/BoardList.h"

#include "core/OState.h"
#include "model/ORoom.h"
#include "scenes/BoardOrder.h"
#include "scenes/SlideIn.h"
#include "ui/ScrollContent.h"

namespace kovrane {
namespace {

constexpr Size kViewSize{703, 291};
// Each row starts this much lower than the one before, and takes this much longer to arrive.
constexpr float kSlideStep = 5;
constexpr float kSlideSecondsStep = 0.2f;

// The last digit of a room's id is its kind. Rooms of the first kind list their highest stakes first.
StakeOrder stakeOrderIn(const ORoom& room) {
    const bool ascending = OState::getInstance()->isMiniGameMode() || room.roomId % 10 > 1;
    return ascending ? StakeOrder::Ascending : StakeOrder::Descending;
}

}  // namespace

std::vector<BoardItem2*> BoardList::BoardListContent::getRows() const {
    std::vector<BoardItem2*> rows;
    for (engine::Node* child : getChildren()) rows.push_back(static_cast<BoardItem2*>(child));
    return rows;
}

// A touch that ends beside its row is not reported to it.
void BoardList::BoardListContent::onTouchEnded(const engine::Touch& touch) {
    for (BoardItem2* row : getRows()) row->setDimmed(false);
    OLayer::onTouchEnded(touch);
}

BoardList::BoardList(BoardItem2::ClickHandler onBoardClicked)
    : onBoardClicked_(std::move(onBoardClicked)),
      content_(make<BoardListContent>()),
      scrollView_(createScrollView(kViewSize, engine::ScrollView::Direction::Vertical, *content_)) {
    setContentSize(kViewSize);
    addChild(scrollView_);
}

void BoardList::reloadBoards() {
    ORoom& room = *ORoom::getInstance();
    sortBoards(room.boards, stakeOrderIn(room));

    content_->removeAllChildren();
    for (const OResumeBoard& board : room.boards) content_->add<BoardItem2>(board, onBoardClicked_);
    stackScrollContent(*scrollView_, *content_);
    scrollView_->setContentOffset({0, kViewSize.height - content_->getContentSize().height});

    float index = 0;
    for (BoardItem2* row : content_->getRows()) {
        slideIn(*row, {0, -kSlideStep * index}, kSlideSecondsStep * index);
        ++index;
    }
}

void BoardList::refreshBoardItem(int boardId) {
    const OResumeBoard* board = ORoom::getInstance()->findBoard(boardId);
    if (!board) return;
    for (BoardItem2* row : content_->getRows()) {
        if (row->getBoard().boardId == boardId) row->rebuild(*board);
    }
}

}  // namespace kovrane

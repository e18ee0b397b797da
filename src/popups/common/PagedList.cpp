#include "popups/common/PagedList.h"

namespace kovrane {

PagedList::PagedList(Rect frame, float pageRowX) : OList(frame.size), pageRowX_(pageRowX) {
    setPosition(frame.origin);
}

void PagedList::finishPage(PageRow* pageRow) {
    addRow(pageRow);
    restack();
}

// The page row stays at the bottom of a list that is not full.
void PagedList::restack() {
    stackRows();
    for (PageRow* row : getRows<PageRow>()) row->setPosition({pageRowX_, 0});
}

}  // namespace kovrane

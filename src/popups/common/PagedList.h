#pragma once

#include "popups/common/PageRow.h"

namespace kovrane {

// A list that shows one of the server's pages above a page row.
class PagedList : public OList {
public:
    // `pageRowX` is where the page row begins.
    PagedList(Rect frame, float pageRowX);

protected:
    // Ends the rows with the page row, and shows the first.
    void finishPage(PageRow* pageRow);
    // Closes the gap that removed rows have left.
    void restack();

private:
    float pageRowX_;
};

}  // namespace kovrane

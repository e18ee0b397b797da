#pragma once

#include <string>

#include "ui/OList.h"

namespace kovrane {

// The last row of a list that the server sends page by page: the page's number between two arrows. Only the
// server knows how many pages there are, so the right arrow always asks for another.
class PageRow : public OListItem {
public:
    struct Layout {
        Size size;
        // How far left of the middle the label stands.
        float labelShift = 0;
        // The room that the right arrow takes.
        float rightInset = 54;
        // The number shown for the first page, which is page 0 on the wire.
        int firstNumber = 0;
    };
    using Request = Callback<int>;

    PageRow(const Layout& layout, int page, Request requestPage);

    void onPrevious();
    void onNext();
    // Opens the platform's text dialog, whose answer comes to `onText`.
    void askPageNumber();
    void onText(int field, const std::string& text) override;

private:
    int page_;
    int firstNumber_;
    Request requestPage_;
};

}  // namespace kovrane

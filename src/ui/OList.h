#pragma once

#include <vector>

#include "engine/ScrollView.h"
#include "ui/OLayer.h"

namespace kovrane {

using ScrollDirection = engine::ScrollView::Direction;

// A row or a cell of an OList. Its looks are its own.
class OListItem : public engine::Node {
public:
    // Called by the list's owner, never by the list.
    virtual void setSelected(bool /*selected*/) {}
    // Called on every row when a touch begins, and with false when it ends, except on the clicked row: its
    // look is then up to the click's handler.
    virtual void setPressed(bool /*pressed*/) {}
    // Called on every row for each move of a drag, with whether the touch is over this row.
    virtual void releasePressed(bool /*inside*/) {}
};

// A scrolling list of clickable rows, as large as its view. A drag scrolls it and cancels the click.
//
//     clearRows();
//     for (const OBank& bank : banks) addRow(make<BankItem>(bank), {this, &BankList::onBankClick});
//     stackRows();
class OList : public engine::Layer {
public:
    // The parent of the rows, which turns touches into their looks and clicks.
    class LayerListContent : public OLayer {
    public:
        LayerListContent() : OLayer(Touches::PassOn) {}

        template <class Row = OListItem>
        std::vector<Row*> getRows() const {
            std::vector<Row*> rows;
            rows.reserve(getChildren().size());
            for (engine::Node* child : getChildren()) {
                if (auto* row = dynamic_cast<Row*>(child)) rows.push_back(row);
            }
            return rows;
        }

    private:
        void dispatchTouchBegan(const engine::Touch& touch) override;
        void dispatchTouchMoved(const engine::Touch& touch) override;
        void dispatchTouchEnded(const engine::Touch& touch) override;
        void onTouchLeft() override;
    };

    explicit OList(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    engine::ScrollView* getScrollView() const { return scrollView_; }
    LayerListContent* getContent() const { return content_; }
    Size getViewSize() const { return scrollView_->getViewSize(); }

    // The handler finds its row with ActionTouch::getNode<Row>(). A row without one is not clickable.
    void addRow(OListItem* row, ActionTouch::Handler onClick = {});
    void clearRows() { content_->removeAllChildren(); }
    // In the order of adding.
    template <class Row = OListItem>
    std::vector<Row*> getRows() const {
        return content_->getRows<Row>();
    }

    // Puts the rows one below the other (side by side in a horizontal list), fits the scrolled area to them
    // and shows the first.
    void stackRows();
    // For rows that are placed by hand: sizes the scrolled area, to no less than the view, and answers the
    // size.
    Size setScrolledSize(Size size);
    // Shows the top-left corner of the scrolled area. A new list shows the bottom-left one.
    void scrollToTop();

private:
    RefPtr<engine::ScrollView> scrollView_;
    RefPtr<LayerListContent> content_;
};

}  // namespace kovrane

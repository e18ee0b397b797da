#include "engine/Input.h"
#include "tests/support/CoreTest.h"
#include "ui/LayerPopup.h"
#include "ui/OList.h"
#include "ui/OPopup.h"
#include "ui/OScrollLayer.h"
#include "ui/OScrollView.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

engine::Node* createBox(Size size, Vec2 position = {}) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

class TouchLayer : public CoreTest {
protected:
    TouchLayer() { layer->setContentSize({400, 300}); }

    ActionTouch::Handler note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    void addChild(Rect box, ActionTouch::Handlers handlers) {
        engine::Node* child = createBox(box.size, box.origin);
        ActionTouch::attach(child, std::move(handlers));
        layer->addChild(child);
    }

    RefPtr<OLayer> layer = rootLayer()->add<OLayer>();
    std::vector<std::string> events;
};

TEST_F(TouchLayer, EachPhaseGoesToTheTopChildThatWantsIt) {
    addChild({100, 100, 100, 100}, {note("lower began"), note("lower moved"), note("lower ended")});
    addChild({100, 100, 100, 100}, {.ended = note("upper ended")});
    engine::Node* numbered = createBox({400, 300});
    numbered->setUserData(7);
    layer->addChild(numbered);

    press({110, 110});
    moveTo({140, 110});
    EXPECT_THAT(events, ElementsAre("lower began"));
    EXPECT_FALSE(played(PathId::ClickSound));
    moveTo({141, 110});
    release({141, 110});
    EXPECT_THAT(events, ElementsAre("lower began", "lower moved", "upper ended"));
    EXPECT_TRUE(played(PathId::ClickSound));
}

TEST_F(TouchLayer, NoClickOnAnEdgeAcrossChildrenOrAfterLeaving) {
    addChild({100, 100, 100, 100}, {.ended = note("left")});
    addChild({200, 100, 100, 100}, {.ended = note("right")});
    click({100, 150});
    drag({190, 150}, {210, 150});
    press({150, 150});
    moveTo({500, 150});
    release({150, 150});
    EXPECT_THAT(events, IsEmpty());
}

struct Row : OListItem {
    explicit Row(int number) : number(number) { setContentSize({200, 50}); }
    void setPressed(bool value) override { lit = value; }
    void releasePressed(bool inside) override { lit = inside; }

    int number;
    bool lit = false;
};

// Ten rows of 50 in a view that spans y 100 to 300, so row 0 lies between 250 and 300.
class PopupList : public CoreTest {
protected:
    PopupList() {
        popup->show(true);
        list->setPosition({100, 100});
        for (int number = 0; number < 10; ++number) {
            list->addRow(make<Row>(number), [this](ActionTouch* touch) {
                clicked.push_back(touch->getNode<Row>()->number);
                afterClick();
            });
        }
        list->stackRows();
    }

    std::vector<int> litRows() const {
        std::vector<int> numbers;
        for (const Row* row : list->getRows<Row>()) {
            if (row->lit) numbers.push_back(row->number);
        }
        return numbers;
    }

    RefPtr<LayerPopup> popup = make<LayerPopup>();
    RefPtr<OList> list = popup->add<OList>(Size{200, 200});
    std::vector<int> clicked;
    Callback<> afterClick;
};

TEST_F(PopupList, AClickSoundsAndLeavesTheRowPressed) {
    press({150, 225});
    EXPECT_THAT(litRows(), ElementsAre(1));
    release({150, 225});
    EXPECT_THAT(clicked, ElementsAre(1));
    EXPECT_THAT(litRows(), ElementsAre(1));
    EXPECT_TRUE(played(PathId::ClickSound));
}

TEST_F(PopupList, ADragOfMoreThanThirtyOnlyScrolls) {
    drag({150, 210}, {150, 241});
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, -300 + 31);
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_THAT(litRows(), IsEmpty());

    list->scrollToTop();
    drag({150, 210}, {150, 240});
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(PopupList, NoClickOnAnotherRowOrAfterLeavingTheList) {
    press({150, 240});
    release({150, 260});
    EXPECT_THAT(litRows(), IsEmpty());

    press({150, 225});
    moveTo({150, 235});
    EXPECT_THAT(litRows(), ElementsAre(1));
    moveTo({350, 225});
    EXPECT_THAT(litRows(), IsEmpty());
    moveTo({150, 225});
    release({150, 225});
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(PopupList, ClippedOrCoveredRowsIgnoreClicks) {
    click({150, 75});
    OPopup::create("Wait");
    click({150, 275});
    EXPECT_THAT(clicked, IsEmpty());
}

// Down shows the rows further down, a notch at a time, until the last; a message box over the list keeps it.
TEST_F(PopupList, TheWheelScrollsTheListUnderThePointerOnly) {
    const auto wheel = [](Vec2 where, float notches) {
        engine::Input::getInstance()->scrollMouse(where, {0, notches});
    };
    const auto offset = [this] { return list->getScrollView()->getContentOffset().y; };
    wheel({150, 200}, -1);
    EXPECT_FLOAT_EQ(offset(), -250);
    wheel({150, 200}, -10);
    EXPECT_FLOAT_EQ(offset(), 0);
    wheel({150, 200}, 2);
    EXPECT_FLOAT_EQ(offset(), -100);
    wheel({350, 200}, 1);
    wheel({150, 50}, 1);
    EXPECT_FLOAT_EQ(offset(), -100);
    OPopup::create("Wait");
    wheel({150, 200}, 1);
    EXPECT_FLOAT_EQ(offset(), -100);
}

TEST_F(PopupList, AClickMayEmptyTheList) {
    step();
    afterClick = [this] {
        list->clearRows();
        list->stackRows();
        engine::drainAutoreleasePool();
    };
    click({150, 175});
    EXPECT_THAT(clicked, ElementsAre(2));
    EXPECT_EQ(list->getContent()->getContentSize(), Size(200, 200));
}

using Scrolling = CoreTest;

TEST_F(Scrolling, AScrollViewStacksItsNodesFromTheTopOrTheLeft) {
    OScrollView* column = OScrollView::create({100, 100}, ScrollDirection::Vertical);
    engine::Node* upper = createBox({10, 20});
    engine::Node* lower = createBox({10, 30});
    column->addNode(upper);
    column->addNode(lower);
    EXPECT_EQ(upper->getPosition(), Vec2(0, 80));
    EXPECT_EQ(lower->getPosition(), Vec2(0, 50));

    OScrollView* row = OScrollView::create({100, 100}, ScrollDirection::Horizontal);
    EXPECT_FALSE(row->removeNode(upper));
    EXPECT_TRUE(column->removeNode(upper));
    EXPECT_EQ(lower->getPosition(), Vec2(0, 70));

    row->setMargin(5);
    row->addNode(createBox({120, 10}));
    row->addNode(upper);
    EXPECT_EQ(upper->getPosition(), Vec2(125, 0));
    EXPECT_EQ(row->getScrollView()->getContentSize(), Size(140, 100));
}

TEST_F(Scrolling, PagesTurnOnALongDragAndStopAtTheEnds) {
    OScrollLayer* pages = OScrollLayer::create({engine::Layer::create(), engine::Layer::create()}, 100);
    rootLayer()->addChild(pages);
    const std::pair<float, float> dragsAndRestingPlaces[]{{-90, 0}, {300, 0}, {-300, -700}, {-300, -700}};
    for (const auto& [distance, x] : dragsAndRestingPlaces) {
        drag({400, 200}, {400 + distance, 200});
        step(0.4f);
        EXPECT_FLOAT_EQ(pages->getPositionX(), x) << distance;
    }
    pages->removePageAt(1);
    step(0.4f);
    EXPECT_FLOAT_EQ(pages->getPositionX(), 0);
}

TEST_F(Scrolling, ARowTakesTheWheelSidewaysAndContentThatFitsLeavesItBelow) {
    OList* below = rootLayer()->add<OList>(Size{200, 100});
    for (int number = 0; number < 3; ++number) below->addRow(make<Row>(number));
    below->stackRows();
    OList* row = rootLayer()->add<OList>(Size{200, 100}, ScrollDirection::Horizontal);
    for (int number = 0; number < 3; ++number) row->addRow(make<Row>(number));
    row->stackRows();
    const float top = below->getScrollView()->getContentOffset().y;

    engine::Input::getInstance()->scrollMouse({100, 50}, {0, -1});
    EXPECT_FLOAT_EQ(row->getScrollView()->getContentOffset().x, -50);
    engine::Input::getInstance()->scrollMouse({100, 50}, {-1, 0});
    EXPECT_FLOAT_EQ(row->getScrollView()->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(below->getScrollView()->getContentOffset().y, top);

    row->clearRows();
    row->stackRows();
    engine::Input::getInstance()->scrollMouse({100, 50}, {0, -1});
    EXPECT_FLOAT_EQ(below->getScrollView()->getContentOffset().y, top + 50);
}

}  // namespace
}  // namespace kovrane

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A node that runs a function on each of its steps.
class Ticker : public Node {
public:
    void tick(float) {
        ++ticks;
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

class SceneGraphTest : public EngineTest {
protected:
    Node* addListener(Node* parent, const std::string& name, int zOrder, bool swallows = false) {
        Node* node = Node::create();
        parent->addChild(node, zOrder);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name](const Touch&) {
            heard.push_back(name);
            return true;
        };
        listener->onTouchEnded = [this, name](const Touch&) { heard.push_back("/" + name); };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    CallFunc* note(const std::string& name) {
        return CallFunc::create([this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(SceneGraphTest, PlacesChildrenFromTheParentsCornerAndTurnsClockwise) {
    Node* parent = scene()->add<Node>();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(anchor::kCenter);
    parent->setPosition({400, 240});
    parent->setScale(2);
    EXPECT_EQ(parent->convertToWorldSpace({0, 0}), Vec2(300, 200));
    EXPECT_EQ(parent->getBoundingBox(), Rect(300, 200, 200, 80));

    parent->setRotation(90);
    EXPECT_LT(parent->convertToWorldSpace({100, 20}).distance({400, 140}), 0.01f);
    EXPECT_LT(parent->convertToNodeSpace({400, 140}).distance({100, 20}), 0.01f);

    Layer* layer = Layer::create();
    layer->setAnchorPoint(anchor::kCenter);
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 800, 480));
}

TEST_F(SceneGraphTest, OffersATouchInReverseDrawingOrderUntilItIsSwallowed) {
    addListener(scene(), "covered", -2);
    Node* parent = addListener(scene(), "parent", 0);
    addListener(parent, "behind", -1, true);
    addListener(parent, "top", 5)->setVisible(false);
    addListener(parent, "first", 0);
    Node* second = addListener(parent, "second", 0);

    press({1, 1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("top", "second", "first", "parent", "behind"));
    second->removeFromParent();
    addListener(parent, "late", 9);
    release({900, 900});
    EXPECT_THAT(heard, ElementsAre("/top", "/first", "/parent", "/behind"));
}

// A node's own listeners hear in the order they were added, whichever of them is removed.
TEST_F(SceneGraphTest, ANodesListenersHearInTheOrderTheyWereAdded) {
    Node* node = scene()->add<Node>();
    std::map<std::string, EventListener*> listeners;
    const auto listen = [&](const std::string& name) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](const Touch&) {
            heard.push_back(name);
            return false;
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        listeners[name] = listener;
    };
    for (const char* name : {"a", "b", "c", "d"}) listen(name);
    press({1, 1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a", "b", "c", "d"));
    for (const char* name : {"a", "c"}) node->getEventDispatcher()->removeEventListener(listeners[name]);
    listen("e");
    press({1, 1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("b", "d", "e"));
}

TEST_F(SceneGraphTest, RemovalEndsActionsAndSchedulesButKeepsChildrenAndListeners) {
    const RefPtr<Node> branch = addListener(scene(), "branch", 0);
    auto* ticker = branch->add<Ticker>();
    ticker->schedule(&Ticker::tick);
    ticker->runAction(Sequence::create({DelayTime::create(0.1f), note("done")}));

    branch->removeFromParent();
    scene()->addChild(branch);
    step(1);
    click({1, 1});
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_THAT(heard, ElementsAre("branch", "/branch"));
}

// The mini game's root is kept for the whole run, and each new login screen takes it over.
TEST_F(SceneGraphTest, ANodeAddedToASecondParentLeavesTheFirstAndKeepsItsSchedules) {
    Node* first = scene()->add<Node>();
    Node* second = scene()->add<Node>();
    auto* ticker = first->add<Ticker>();
    ticker->schedule(&Ticker::tick);

    second->addChild(ticker, 1);
    EXPECT_THAT(first->getChildren(), IsEmpty());
    EXPECT_EQ(ticker->getParent(), second);
    step(0.1f);
    EXPECT_GT(ticker->ticks, 0);
}

TEST_F(SceneGraphTest, ACallbackMayTearDownTheSceneAndNothingIsLeftBehind) {
    step(0.1f);
    const std::size_t objectsBefore = Ref::liveCount();
    auto* first = scene()->add<Ticker>();
    auto* second = scene()->add<Ticker>();
    const WeakPtr<Ticker> watch = first;
    first->onTick = [this] { scene()->removeAllChildren(); };
    second->onTick = [this] { heard.emplace_back("removed node"); };
    for (Ticker* ticker : {first, second}) ticker->schedule(&Ticker::tick, 0.001f);
    const Callback<> late{first, [this] { heard.emplace_back("dead target"); }};

    step(0.1f);
    late();
    EXPECT_FALSE(watch);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Ref::liveCount(), objectsBefore);
}

// Weak pointers made every way (copied, moved, assigned, kept in a list that regrows) follow their own
// object, are not disturbed when others to it go first, and all read null once it dies.
TEST_F(SceneGraphTest, EveryWeakPointerToAnObjectReadsNullOnceItDies) {
    RefPtr<Node> watched = Node::create();
    const RefPtr<Node> other = Node::create();
    WeakPtr<Node> first = watched.get();
    std::vector<WeakPtr<Node>> copies(3, first);
    for (int i = 0; i < 20; ++i) copies.push_back(copies.back());
    WeakPtr<Node> moved = std::move(copies[1]);
    WeakPtr<Node> assigned = other.get();
    assigned = first;
    WeakPtr<Node> elsewhere = first;
    elsewhere = other.get();
    copies.erase(copies.begin() + 5, copies.begin() + 9);
    { const WeakPtr<Node> passing = first; }
    EXPECT_FALSE(copies[1]);
    EXPECT_EQ(moved.get(), watched.get());
    EXPECT_EQ(assigned.get(), watched.get());

    drainAutoreleasePool();
    watched.reset();
    for (const WeakPtr<Node>* weak : {&first, &moved, &assigned}) EXPECT_FALSE(*weak);
    EXPECT_TRUE(std::ranges::none_of(copies, [](const WeakPtr<Node>& weak) { return bool(weak); }));
    EXPECT_EQ(elsewhere.get(), other.get());
    moved = elsewhere;
    EXPECT_EQ(moved.get(), other.get());
}

// A member callback reaches its own object, with the arguments or without them, and copies of it fall silent
// when that object dies.
TEST_F(SceneGraphTest, AMemberCallbackReachesItsOwnObjectWhileItLives) {
    struct Counter : Node {
        void add(int amount) { total += amount; }
        void bump() { ++total; }
        int total = 0;
    };
    RefPtr<Counter> counter = make<Counter>();
    const RefPtr<Counter> bystander = make<Counter>();
    const Callback<int> add{counter.get(), &Counter::add};
    const Callback<int> bump{counter.get(), &Counter::bump};
    const Callback<int> copy = add;
    add(5);
    copy(2);
    bump(100);
    EXPECT_EQ(counter->total, 8);
    EXPECT_EQ(bystander->total, 0);

    drainAutoreleasePool();
    counter.reset();
    EXPECT_FALSE(copy);
    copy(1);
}

// A node that notes when it enters and leaves the scene, and may then change its parent's children.
class Entrant : public Node {
public:
    Entrant(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void onEnter() override {
        log_.push_back("+" + name_);
        Node::onEnter();
        if (onEntered) onEntered();
    }
    void onExit() override {
        log_.push_back("-" + name_);
        Node::onExit();
        if (onLeft) onLeft();
    }

    std::function<void()> onEntered;
    std::function<void()> onLeft;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Hands a node to the pool as it goes, and may drain the pool from inside the drain.
class Handing : public Node {
public:
    ~Handing() override {
        if (next) next->autorelease();
        if (drains) drainAutoreleasePool();
    }

    Node* next = nullptr;
    bool drains = false;
};

TEST_F(SceneGraphTest, DrainingReleasesWhatTheReleasedHandToThePoolEvenWhenOneDrainsItself) {
    drainAutoreleasePool();
    const std::size_t objectsBefore = Ref::liveCount();
    for (const bool drains : {false, true}) {
        for (int round = 0; round < 3; ++round) {
            auto* first = new Handing;
            auto* second = new Handing;
            second->drains = drains;
            second->next = new Node;
            first->next = second;
            first->autorelease();
            drainAutoreleasePool();
            EXPECT_EQ(Ref::liveCount(), objectsBefore) << drains << round;
        }
    }
}

// With few children and with many, a child that removes a sibling or adds one changes nothing of the walk
// over the others: the removed one is skipped, having left as it was removed, and the added one enters once.
TEST_F(SceneGraphTest, AChildEnteringOrLeavingMayChangeItsSiblings) {
    for (const int count : {3, 30}) {
        SCOPED_TRACE(count);
        std::vector<std::string> log;
        const RefPtr<Node> parent = make<Node>();
        std::vector<Entrant*> children;
        for (int i = 0; i < count; ++i) children.push_back(parent->add<Entrant>(log, std::to_string(i)));
        children[0]->onEntered = [&] {
            children[1]->removeFromParent();
            parent->add<Entrant>(log, "new");
        };
        children[0]->onLeft = [&] { children[2]->removeFromParent(); };

        std::vector<std::string> entered{"+0", "+new"};
        std::vector<std::string> left{"-0", "-2"};
        for (int i = 2; i < count; ++i) entered.push_back("+" + std::to_string(i));
        for (int i = 3; i < count; ++i) left.push_back("-" + std::to_string(i));
        left.emplace_back("-new");
        std::vector<std::string> expected = entered;
        expected.insert(expected.end(), left.begin(), left.end());

        scene()->addChild(parent);
        parent->removeFromParent();
        EXPECT_EQ(log, expected);
        EXPECT_EQ(parent->getChildrenCount(), count - 1);
    }
}

TEST_F(SceneGraphTest, SchedulesKeepTimeWhateverTheFrameRate) {
    for (const auto& [interval, expected] :
         {std::pair{0.001f, 10000}, {0.01f, 1000}, {0.1f, 100}, {1.0f, 10}, {0.0f, 600}}) {
        const RefPtr ticker = make<Ticker>();
        ticker->schedule(&Ticker::tick, 7);
        ticker->schedule(&Ticker::tick, interval);
        step(1);
        EXPECT_EQ(ticker->ticks, 0) << "ran outside the scene";
        scene()->addChild(ticker);
        step(10);
        EXPECT_EQ(ticker->ticks, expected) << interval;
        ticker->removeFromParent();
    }
}

TEST_F(SceneGraphTest, RestartingInsideAStepEndsTheCatchUpAndAFailingStepHarmsNoOther) {
    auto* failing = scene()->add<Ticker>();
    failing->onTick = [] { throw std::runtime_error("broken"); };
    failing->schedule(&Ticker::tick);
    auto* ticker = scene()->add<Ticker>();
    ticker->onTick = [ticker] {
        ticker->unschedule(&Ticker::tick);
        ticker->schedule(&Ticker::tick, 0.001f);
    };
    ticker->schedule(&Ticker::tick, 0.001f);
    step(1);
    EXPECT_EQ(ticker->ticks, 60);
    EXPECT_EQ(failing->ticks, 60);
}

TEST_F(SceneGraphTest, ActionsStartFromWhereTheNodeIsAndLandExactly) {
    Node* node = scene()->add<Node>();
    node->runAction(Sequence::create({MoveBy::create(0.5f, {100, 0}), MoveTo::create(1, {0.1f, 33.3f})}));
    node->runAction(RotateTo::create(2, 1440));
    step(1);
    EXPECT_NEAR(node->getPositionX(), 50, 0.1);
    EXPECT_NEAR(node->getRotation(), 720, 0.1);
    node->runAction(EaseBounceInOut::create(ScaleTo::create(1, 0.3f)));
    step(1);
    EXPECT_EQ(node->getPosition(), Vec2(0.1f, 33.3f));
    EXPECT_EQ(node->getScale(), 0.3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    auto* up = EaseOut::create(MoveBy::create(0.5f, {0, 9}), 2);
    node->runAction(RepeatForever::create(Sequence::create({up, up->reverse()})));
    step(10.5f);
    EXPECT_NEAR(node->getPositionY(), 42.3, 0.1);
}

TEST_F(SceneGraphTest, EqualActionsFinishInStartingOrderAndAStoppedSequenceIsSilent) {
    Node* older = scene()->add<Node>();
    Node* younger = scene()->add<Node>();
    younger->runAction(Sequence::create({DelayTime::create(0.3f), note("1")}));
    older->runAction(Sequence::create({DelayTime::create(0.3f), note("2")}));
    younger->runAction(Sequence::create(
        {DelayTime::create(0.3f), note("3"), CallFunc::create({younger, &Node::stopAllActions}), note("4")}));
    step(1);
    EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
}

TEST_F(SceneGraphTest, BlinkShowsAHiddenNodeAndHidesItAgain) {
    Node* node = scene()->add<Node>();
    node->setVisible(false);
    for (const bool stopEarly : {false, true}) {
        node->runAction(Blink::create(1, 2));
        step(0.4f);
        EXPECT_TRUE(node->isVisible());
        stopEarly ? node->stopAllActions() : step(1);
        EXPECT_FALSE(node->isVisible());
    }
}

// Stopping them all, the youngest first, gives back what the oldest found.
TEST_F(SceneGraphTest, StoppingAllActionsRestoresWhatTheFirstFound) {
    Node* node = scene()->add<Node>();
    node->runAction(Blink::create(1, 1));
    step(0.2f);
    node->runAction(Blink::create(1, 1));
    step(0.1f);
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SceneGraphTest, AScrollViewClipsFollowsADragAndStopsAtItsEnds) {
    Node* frame = scene()->add<Node>();
    auto* view = frame->add<ScrollView>(Size{100, 100});
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({300, 300});
    view->setContentOffset({0, -200});
    const Node* row = addListener(view, "row", 0);
    addListener(scene(), "below", -1);
    frame->setPosition({200, 200});
    EXPECT_TRUE(row->isPointVisible({250, 250}));
    EXPECT_FALSE(row->isPointVisible({250, 150}));

    press({250, 210});
    moveTo({220, 260});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -150));
    moveTo({220, 470});
    release({220, 470});
    step(3);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_THAT(heard, ElementsAre("row", "below", "/row", "/below"));
}

}  // namespace
}  // namespace engine

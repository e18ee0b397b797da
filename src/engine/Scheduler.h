#pragma once

#include "engine/Node.h"

namespace engine {

// Seconds by which a sum of frame times may fall short of a duration through rounding alone.
inline constexpr double kTimeTolerance = 1e-5;

// Work that goes on from frame to frame on behalf of a node: a schedule or a running action.
class Activity : public Ref {
public:
    explicit Activity(Node& node) : node_(&node) {}

    bool isActive() const { return node_ != nullptr; }
    // Ends the work for good, also from inside it.
    void cancel() { node_ = nullptr; }

protected:
    virtual void advance(Node& node, float delta) = 0;

private:
    friend class Scheduler;

    Node* node_;
};

// Gives every running node its share of a frame's time: actions first, then schedules, each kind in the order
// in which they were started. What is started during its own kind's turn begins with the next frame.
class Scheduler {
public:
    static Scheduler* getInstance();

    // While paused, only the schedules of nodes that asked for it go on.
    void update(float delta, bool paused);
    // Cancels everything.
    void reset();

private:
    friend class Node;

    static void advanceAll(Vector<Activity>& activities, float delta, bool paused);

    Vector<Activity> actions_;
    Vector<Activity> schedules_;
};

}  // namespace engine

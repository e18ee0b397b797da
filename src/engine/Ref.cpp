#include "engine/Ref.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

// The objects that give up a reference at the end of the frame, in the order in which they were handed over,
// and how many of them have done so in the drain under way. The vector keeps its room from frame to frame.
// Never destroyed, because objects that static owners let go of at exit may still autorelease others.
struct Pool {
    std::vector<const Ref*> objects;
    std::size_t released = 0;
};

Pool& pool() {
    static auto* const instance = new Pool;
    return *instance;
}

}  // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    forgetWatchers();
    --liveObjects;
}

void Ref::release() const {
    if (--referenceCount_ > 0) return;
    // Weak pointers must not hand out an object whose destructors are running, and a destructor that takes a
    // passing reference to its own object must not destroy it a second time.
    forgetWatchers();
    referenceCount_ = 1;
    delete this;
}

void Ref::autorelease() const {
    pool().objects.push_back(this);
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

void detail::WeakLink::linkAfter(WeakLink*& slot) {
    next_ = slot;
    previous_ = &slot;
    if (next_) next_->previous_ = &next_;
    slot = this;
}

// What the released hand over joins the end of the list and is released in the same drain, and so is what a
// drain that a release begins leaves: it goes on from where this one is.
void drainAutoreleasePool() {
    Pool& pool = engine::pool();
    while (pool.released < pool.objects.size()) pool.objects[pool.released++]->release();
    pool.objects.clear();
    pool.released = 0;
}

}  // namespace engine

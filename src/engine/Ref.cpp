#include "engine/Ref.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed, because objects that static owners let go of at exit may still autorelease others.
std::vector<const Ref*>& pool() {
    static auto* const objects = new std::vector<const Ref*>;
    return *objects;
}

// A drained pool's vector, kept so that the next frame's pool need not grow from nothing.
std::vector<const Ref*>& spare() {
    static auto* const objects = new std::vector<const Ref*>;
    return *objects;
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
    pool().push_back(this);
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

void drainAutoreleasePool() {
    while (!pool().empty()) {
        std::vector<const Ref*> objects = std::exchange(pool(), std::move(spare()));
        for (const Ref* object : objects) object->release();
        objects.clear();
        spare() = std::move(objects);
    }
}

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref;

namespace detail {

// A weak pointer's place in the list of those that watch one object. The object empties its list as it dies,
// so watching costs no allocation and a check costs no more than a null test.
class WeakLink {
protected:
    WeakLink() = default;
    ~WeakLink() { unlink(); }
    WeakLink(const WeakLink&) = delete;
    WeakLink& operator=(const WeakLink&) = delete;

    bool linked() const { return previous_ != nullptr; }
    inline void link(const Ref& target);
    // Watches what the other watches, if anything.
    void linkBeside(const WeakLink& other) {
        if (other.linked()) linkAfter(other.next_);
    }
    void unlink() {
        if (!previous_) return;
        *previous_ = next_;
        if (next_) next_->previous_ = previous_;
        next_ = nullptr;
        previous_ = nullptr;
    }

private:
    friend class engine::Ref;

    // Out of line: the compiler takes a temporary pointer's entry in a list for a dangling one.
    void linkAfter(WeakLink*& slot);

    mutable WeakLink* next_ = nullptr;
    // The pointer that points here: the object's list head or the link before.
    WeakLink** previous_ = nullptr;
};

}  // namespace detail

// The base of reference-counted objects. Code above the engine never counts by hand: it makes objects with
// `make` or a `create` function and keeps them in a RefPtr, a WeakPtr or the scene graph. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++referenceCount_; }
    void release() const;
    // Gives up one reference when the current frame ends.
    void autorelease() const;
    int getReferenceCount() const { return referenceCount_; }

    // How many objects exist, for finding leaks.
    static std::size_t liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    friend class detail::WeakLink;

    // Makes every weak pointer to this object read null.
    void forgetWatchers() const {
        while (watchers_) watchers_->unlink();
    }

    mutable int referenceCount_ = 1;
    mutable detail::WeakLink* watchers_ = nullptr;
};

void detail::WeakLink::link(const Ref& target) {
    linkAfter(target.watchers_);
}

// Releases everything that was autoreleased. The director does this at the end of every frame.
void drainAutoreleasePool();

// Constructs an object that lives to the end of the frame, and longer if someone keeps it.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Shares ownership of an object. T may be incomplete except where the pointer is set.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr() {
        if (counted_) counted_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    void reset() { *this = RefPtr(); }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

// Refers to an object without keeping it, and reads as null from the moment its destruction begins.
template <class T>
class WeakPtr : private detail::WeakLink {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object) {
        if (object) link(*static_cast<const Ref*>(object));
    }
    template <std::derived_from<T> U>
    WeakPtr(const RefPtr<U>& object) : WeakPtr(object.get()) {}
    WeakPtr(const WeakPtr& other) : object_(other.object_) { linkBeside(other); }
    WeakPtr(WeakPtr&& other) noexcept : WeakPtr(other) { other.unlink(); }
    WeakPtr& operator=(const WeakPtr& other) {
        if (this != &other) {
            unlink();
            object_ = other.object_;
            linkBeside(other);
        }
        return *this;
    }
    WeakPtr& operator=(WeakPtr&& other) noexcept {
        if (this != &other) {
            *this = other;
            other.unlink();
        }
        return *this;
    }
    ~WeakPtr() = default;

    T* get() const { return linked() ? object_ : nullptr; }
    RefPtr<T> lock() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakPtr(); }

private:
    T* object_ = nullptr;
};

// A list that keeps its elements alive.
template <class T>
using Vector = std::vector<RefPtr<T>>;

}  // namespace engine

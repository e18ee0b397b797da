#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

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
    template <class T>
    friend class WeakPtr;

    std::weak_ptr<const void> lifeToken() const;

    mutable int referenceCount_ = 1;
    mutable std::shared_ptr<const void> lifeToken_;
};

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
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object) {
        if (object) life_ = static_cast<const Ref*>(object)->lifeToken();
    }
    template <std::derived_from<T> U>
    WeakPtr(const RefPtr<U>& object) : WeakPtr(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    RefPtr<T> lock() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakPtr(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

// A list that keeps its elements alive.
template <class T>
using Vector = std::vector<RefPtr<T>>;

}  // namespace engine

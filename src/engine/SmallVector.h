#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A vector that holds its first `Room` elements in place and moves them all to the heap when it grows past
// that, for lists that are short nearly always: a node's one listener, the children that a walk keeps, a
// label's lines. It keeps its heap room when emptied, as a std::vector does.
template <class T, std::size_t Room>
class SmallVector {
    static_assert(Room > 0);
    // Growing moves the elements, and a move that throws would leave some in neither place.
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    SmallVector() = default;
    template <std::forward_iterator Iterator>
    SmallVector(Iterator first, Iterator last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        reserve(count);
        std::uninitialized_copy(first, last, data_);
        size_ = static_cast<std::uint32_t>(count);
    }
    SmallVector(const SmallVector& other) : SmallVector(other.begin(), other.end()) {}
    SmallVector(SmallVector&& other) noexcept { takeFrom(other); }
    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            SmallVector copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept {
        if (this != &other) {
            // What this held dies after it holds the other's, so that a destructor that reads it finds it
            // whole.
            SmallVector old(std::move(*this));
            takeFrom(other);
        }
        return *this;
    }
    ~SmallVector() {
        std::destroy(begin(), end());
        freeHeap();
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) moveTo(allocate(capacity), capacity);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // The new element is made before the others move, since the arguments may refer to one of them.
            const std::size_t capacity = capacity_ * 2;
            T* room = allocate(capacity);
            std::construct_at(room + size_, std::forward<Args>(args)...);
            moveTo(room, capacity);
        } else {
            std::construct_at(end(), std::forward<Args>(args)...);
        }
        ++size_;
        return back();
    }
    // Copies a range onto the end, making room for all of it at once.
    template <std::forward_iterator Iterator>
    void append(Iterator first, Iterator last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        if (size_ + count > capacity_) reserve(std::max(size_ + count, std::size_t{capacity_} * 2));
        std::uninitialized_copy(first, last, end());
        size_ += static_cast<std::uint32_t>(count);
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void pop_back() { std::destroy_at(data_ + --size_); }
    // Keeps the heap room, if any.
    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

    // Removes the elements that the predicate picks and keeps the others in their order. The removed ones die
    // only once the list holds just the others, so that what their destructors do may read or change it.
    template <class Predicate>
    std::size_t eraseIf(Predicate predicate) {
        T* kept = begin();
        for (T& element : *this) {
            if (predicate(std::as_const(element))) continue;
            if (&element != kept) std::swap(*kept, element);
            ++kept;
        }
        SmallVector removed;
        for (T* element = kept; element != end(); ++element) removed.emplace_back(std::move(*element));
        std::destroy(kept, end());
        size_ = static_cast<std::uint32_t>(kept - begin());
        return removed.size();
    }

private:
    bool onHeap() const { return data_ != inPlace(); }
    T* inPlace() { return reinterpret_cast<T*>(room_); }
    const T* inPlace() const { return reinterpret_cast<const T*>(room_); }

    static T* allocate(std::size_t capacity) { return std::allocator<T>().allocate(capacity); }
    void freeHeap() {
        if (onHeap()) std::allocator<T>().deallocate(data_, capacity_);
    }
    // Moves the elements into heap room of the given capacity and lets the old room go.
    void moveTo(T* room, std::size_t capacity) {
        std::uninitialized_move(begin(), end(), room);
        std::destroy(begin(), end());
        freeHeap();
        data_ = room;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    // Takes the other's elements, leaving it empty; this must hold none and no heap room.
    void takeFrom(SmallVector& other) noexcept {
        if (other.onHeap()) {
            data_ = std::exchange(other.data_, other.inPlace());
            capacity_ = std::exchange(other.capacity_, Room);
        } else {
            std::uninitialized_move(other.begin(), other.end(), data_);
            std::destroy(other.begin(), other.end());
        }
        size_ = std::exchange(other.size_, 0);
    }

    T* data_ = inPlace();
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = Room;
    alignas(T) std::byte room_[Room * sizeof(T)];
};

}  // namespace engine

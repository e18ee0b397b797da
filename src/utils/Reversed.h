#pragma once

#include <iterator>

namespace kovrane::Utils {

// Walks a container back to front: for (Node* child : Utils::reversed(children)).
template <class Container>
auto reversed(Container& container) {
    struct Range {
        decltype(std::rbegin(container)) first;
        decltype(std::rend(container)) last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };
    return Range{std::rbegin(container), std::rend(container)};
}

// The range would outlive a temporary.
template <class Container>
void reversed(const Container&&) = delete;

}  // namespace kovrane::Utils

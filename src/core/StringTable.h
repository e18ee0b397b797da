#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kovrane {

// Strings looked up by their index, all kept in one buffer: filling a table of thousands costs a few
// allocations rather than one for each long entry.
class StringTable {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const StringTable* table, std::size_t index) : table_(table), index_(index) {}

        std::string_view operator*() const { return (*table_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        const StringTable* table_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    StringTable() = default;
    StringTable(std::initializer_list<std::string_view> entries) { assign(entries); }

    template <class Range>
    void assign(const Range& entries) {
        clear();
        for (const auto& entry : entries) push_back(entry);
    }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // Empty for an index outside the table.
    std::string_view operator[](std::size_t index) const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for that many entries holding that many bytes in all.
    void reserve(std::size_t count, std::size_t bytes);
    void clear();
    void push_back(std::string_view entry);
    // Replaces one entry, first adding empty ones up to it.
    void set(std::size_t index, std::string_view entry);

    bool operator==(const StringTable& other) const = default;

private:
    std::string text_;
    // Where each entry ends in text_; it starts where the one before ends.
    std::vector<std::size_t> ends_;
};

}  // namespace kovrane

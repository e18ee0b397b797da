#include "core/StringTable.h"

namespace kovrane {

std::string_view StringTable::operator[](std::size_t index) const {
    if (index >= ends_.size()) return {};
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(start, ends_[index] - start);
}

void StringTable::reserve(std::size_t count, std::size_t bytes) {
    ends_.reserve(count);
    text_.reserve(bytes);
}

void StringTable::clear() {
    text_.clear();
    ends_.clear();
}

void StringTable::push_back(std::string_view entry) {
    text_.append(entry);
    ends_.push_back(text_.size());
}

void StringTable::set(std::size_t index, std::string_view entry) {
    if (index >= ends_.size()) {
        ends_.resize(index, text_.size());
        push_back(entry);
        return;
    }
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    const std::size_t length = ends_[index] - start;
    text_.replace(start, length, entry);
    for (std::size_t i = index; i < ends_.size(); ++i) ends_[i] = ends_[i] - length + entry.size();
}

}  // namespace kovrane

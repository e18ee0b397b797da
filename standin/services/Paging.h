#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "standin/Wire.h"

namespace standin {

constexpr std::int64_t kPageSize = 10;

// How every paged reply ends: the page's number, a count and the records. A page past the end is empty.
template <class Item, class Encode>
Bytes pageOf(const std::vector<Item>& items, int page, Encode encode) {
    const std::int64_t total = std::ssize(items);
    const std::int64_t first = std::clamp<std::int64_t>(page * kPageSize, 0, total);
    const std::int64_t end = std::min(first + kPageSize, total);
    Writer out;
    out.int32(page).byte(static_cast<int>(end - first));
    for (std::int64_t i = first; i < end; ++i) out.raw(encode(items[i]));
    return out;
}

}  // namespace standin

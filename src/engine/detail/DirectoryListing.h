#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A directory held open, so that looking up a name in it walks only the name. Closed when it could not be
// opened.
class OpenDirectory {
public:
    OpenDirectory() = default;
    explicit OpenDirectory(const std::string& path);
    OpenDirectory(OpenDirectory&& other) noexcept;
    OpenDirectory& operator=(OpenDirectory&& other) noexcept;
    ~OpenDirectory();

    // -1 when closed.
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// The order in which a listing keeps its names: by a hash, so that a look-up begins among the few names that
// share the first bits of its own, then by the name itself among those of one hash. However many names a
// server gives one hash, they are searched by halves. A test counts the comparisons of names through it, or
// gives every name the same hash.
struct NameOrder {
    // Taken eight bytes at a time: names are short, so it costs little more than reading the name once.
    std::size_t hash(std::string_view name) const {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
        std::uint64_t hash = name.size();
        const auto mix = [&hash](std::uint64_t word) {
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 32;
        };
        std::size_t at = 0;
        for (; at + 8 <= name.size(); at += 8) mix(eightBytesAt(name, at));
        // The last eight bytes, some of them taken again; or all of a short name.
        if (at < name.size()) mix(name.size() >= 8 ? eightBytesAt(name, name.size() - 8) : shortName(name));
        return static_cast<std::size_t>(hash);
    }
    std::strong_ordering compare(std::string_view left, std::string_view right) const {
        return left <=> right;
    }

private:
    static std::uint64_t eightBytesAt(std::string_view name, std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        return word;
    }
    static std::uint64_t shortName(std::string_view name) {
        std::uint64_t word = 0;
        for (std::size_t byte = 0; byte < name.size(); ++byte) {
            word |= std::uint64_t{static_cast<unsigned char>(name[byte])} << (8 * byte);
        }
        return word;
    }
};

// The entries of one directory as a single reading found them, looked up in memory. It knows the kind of an
// entry only where the directory tells it.
class DirectoryListing {
public:
    enum class Entry : std::uint8_t { Missing, PlainFile, Other };

    // Holds nothing, as for a directory that could not be read.
    DirectoryListing() = default;
    // Reads the directory at `path`, relative to `directory` as the system's *at calls take it. Nothing is
    // held when it cannot be opened or the reading fails part of the way.
    DirectoryListing(int directory, const char* path) : DirectoryListing(directory, path, NameOrder{}) {}
    // As above, in the order of `order`, which find is then given too.
    template <class Order>
    DirectoryListing(int directory, const char* path, const Order& order);

    bool isRead() const { return read_; }
    // What the directory holds under `name`, one part of a path. Missing also when nothing was read.
    Entry find(std::string_view name) const { return find(name, NameOrder{}); }
    template <class Order>
    Entry find(std::string_view name, const Order& order) const;

private:
    struct Record {
        std::size_t hash = 0;
        // Where the name lies in entries_.
        std::uint32_t offset = 0;
        std::uint16_t size = 0;
        Entry entry = Entry::Missing;
    };

    // Fills the entries and their records in the directory's order, but for their hashes; false, with nothing
    // held, if that fails.
    bool read(int directory, const char* path);
    // Hashes the names, and sorts the records into groups and each group in itself.
    template <class Order>
    void sort(const Order& order);

    std::string_view nameOf(const Record& record) const {
        return {entries_.get() + record.offset, record.size};
    }
    // The group of a hash: its first bits, as many as it takes to give each record about one group.
    std::size_t groupOf(std::size_t hash) const {
        return hash >> (std::numeric_limits<std::size_t>::digits - groupBits_);
    }

    // The entries as the system gave them; the names lie in them.
    std::unique_ptr<char[]> entries_;
    // In the order of the listing's NameOrder: by group, and within a group by hash and then by name.
    std::vector<Record> records_;
    // Where each group begins in records_, and at the end the number of records.
    std::vector<std::size_t> groupStarts_;
    int groupBits_ = 0;
    bool read_ = false;
};

template <class Order>
DirectoryListing::DirectoryListing(int directory, const char* path, const Order& order)
    : read_(read(directory, path)) {
    if (read_) sort(order);
}

template <class Order>
void DirectoryListing::sort(const Order& order) {
    for (Record& record : records_) record.hash = order.hash(nameOf(record));
    groupBits_ = std::bit_width(records_.size());
    groupStarts_.assign((std::size_t{1} << groupBits_) + 1, 0);
    // Each group's end, then its beginning as the records are placed from its end down.
    for (const Record& record : records_) ++groupStarts_[groupOf(record.hash)];
    std::partial_sum(groupStarts_.begin(), groupStarts_.end(), groupStarts_.begin());
    std::vector<Record> grouped(records_.size());
    for (const Record& record : records_) grouped[--groupStarts_[groupOf(record.hash)]] = record;
    records_ = std::move(grouped);
    const auto byHashThenName = [this, &order](const Record& left, const Record& right) {
        return left.hash != right.hash ? left.hash < right.hash
                                       : order.compare(nameOf(left), nameOf(right)) < 0;
    };
    for (std::size_t group = 0; group + 1 < groupStarts_.size(); ++group) {
        const std::size_t first = groupStarts_[group];
        const std::size_t last = groupStarts_[group + 1];
        if (last - first > 1) std::sort(records_.begin() + first, records_.begin() + last, byHashThenName);
    }
}

template <class Order>
DirectoryListing::Entry DirectoryListing::find(std::string_view name, const Order& order) const {
    if (records_.empty()) return Entry::Missing;
    const std::size_t hash = order.hash(name);
    const std::size_t group = groupOf(hash);
    // By halves, by hash and among names of one hash by name.
    auto first = records_.begin() + groupStarts_[group];
    auto last = records_.begin() + groupStarts_[group + 1];
    while (first != last) {
        const auto middle = first + (last - first) / 2;
        const std::strong_ordering place =
            middle->hash != hash ? middle->hash <=> hash : order.compare(nameOf(*middle), name);
        if (place == 0) return middle->entry;
        if (place < 0) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    return Entry::Missing;
}

}  // namespace engine

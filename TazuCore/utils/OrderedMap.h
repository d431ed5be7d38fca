#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace tazu::core {

// A map that keeps insertion order: the wire and the signature string show the order, so
// std::map and std::unordered_map cannot be used where it is visible. Small maps are searched
// linearly; once a map grows past a few entries a hash index keeps look-ups constant, so an
// answer with thousands of texts is not read in quadratic time.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using Storage = std::vector<value_type>;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) put(e.first, e.second);
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) {}
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries_ = other.entries_;
            index_.clear();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Inserts at the end, or replaces the value in place when the key is already present.
    void put(K key, V value) {
        const Place place = locate(key);
        if (place.position != entries_.size()) {
            entries_[place.position].second = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        indexAppended(place.slot);
    }

    // The entry of `key`, appended with a default value when absent (then `second` is true), so
    // a reader can fill the value where it stays.
    std::pair<iterator, bool> tryEmplace(K key) {
        const Place place = locate(key);
        if (place.position != entries_.size()) return {begin() + static_cast<std::ptrdiff_t>(place.position), false};
        entries_.emplace_back(std::move(key), V{});
        indexAppended(place.slot);
        return {std::prev(entries_.end()), true};
    }

    iterator find(const K& key) { return entries_.begin() + static_cast<std::ptrdiff_t>(position(key)); }
    const_iterator find(const K& key) const { return entries_.begin() + static_cast<std::ptrdiff_t>(position(key)); }
    bool contains(const K& key) const { return position(key) != entries_.size(); }

    // Pointer to the value, or nullptr when the key is absent.
    const V* get(const K& key) const {
        auto it = find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* get(const K& key) {
        auto it = find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    bool erase(const K& key) {
        auto it = find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        index_.clear();
        return true;
    }

    // Room for `count` entries, and for a large map an index of that size, so that filling it
    // neither moves the entries nor rebuilds the index.
    void reserve(std::size_t count) {
        entries_.reserve(count);
        if constexpr (kHashable) {
            if (count >= kIndexFrom && index_.size() < 2 * count) buildIndex(count);
        }
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    const Storage& entries() const { return entries_; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr bool kHashable = requires(const K& k) {
        { std::hash<K>{}(k) } -> std::convertible_to<std::size_t>;
    };

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // Where a key is: its position in entries_ (entries_.size() when absent) and, for an indexed
    // map, the index slot that holds it or would take it.
    struct Place {
        std::size_t position;
        std::size_t slot;
    };

    Place locate(const K& key) const {
        if constexpr (kHashable) {
            if (entries_.size() >= kIndexFrom && index_.size() < 2 * entries_.size()) buildIndex(entries_.size());
            if (!index_.empty()) {
                const std::size_t mask = index_.size() - 1;
                for (std::size_t slot = std::hash<K>{}(key) & mask;; slot = (slot + 1) & mask) {
                    const std::uint32_t entry = index_[slot];
                    if (entry == 0) return {entries_.size(), slot};
                    if (entries_[entry - 1].first == key) return {entry - 1, slot};
                }
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return {i, kNoSlot};
        }
        return {entries_.size(), kNoSlot};
    }

    std::size_t position(const K& key) const { return locate(key).position; }

    // Files the entry just appended under the free slot its look-up ended on, while the index
    // has room; a full index is rebuilt larger on the next look-up.
    void indexAppended(std::size_t slot) {
        if (slot != kNoSlot && index_.size() >= 2 * entries_.size()) {
            index_[slot] = static_cast<std::uint32_t>(entries_.size());
        }
    }

    // The index is an open-addressed table of positions (plus one; zero marks a free slot),
    // at most half full: keys stay in entries_ only, so indexing a large map copies no key.
    void buildIndex(std::size_t expected) const {
        std::size_t capacity = 64;
        while (capacity < 4 * std::max(expected, entries_.size())) capacity *= 2;
        index_.assign(capacity, 0);
        for (std::size_t i = 0; i < entries_.size(); ++i) addToIndex(i);
    }

    void addToIndex(std::size_t position) const {
        if constexpr (kHashable) {
            const std::size_t mask = index_.size() - 1;
            std::size_t slot = std::hash<K>{}(entries_[position].first) & mask;
            while (index_[slot] != 0) slot = (slot + 1) & mask;
            index_[slot] = static_cast<std::uint32_t>(position + 1);
        }
    }

    Storage entries_;
    // Built by reserve() or lazily on the first look-up of a large map, and grown as the map
    // grows; dropped when positions shift. Look-ups use it whenever it exists.
    mutable std::vector<std::uint32_t> index_;
};

}  // namespace tazu::core

#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <cstdint>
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
    void put(const K& key, V value) {
        if (auto it = find(key); it != entries_.end()) {
            it->second = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
        // Kept up to date while it has room; a full index is rebuilt larger on the next look-up.
        if (!index_.empty() && index_.size() >= 2 * entries_.size()) addToIndex(entries_.size() - 1);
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

    // Position of the key in entries_, or entries_.size() when absent.
    std::size_t position(const K& key) const {
        if constexpr (kHashable) {
            if (entries_.size() >= kIndexFrom) {
                if (index_.size() < 2 * entries_.size()) buildIndex();
                const std::size_t mask = index_.size() - 1;
                for (std::size_t slot = std::hash<K>{}(key) & mask;; slot = (slot + 1) & mask) {
                    const std::uint32_t entry = index_[slot];
                    if (entry == 0) return entries_.size();
                    if (entries_[entry - 1].first == key) return entry - 1;
                }
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return entries_.size();
    }

    // The index is an open-addressed table of positions (plus one; zero marks a free slot),
    // at most half full: keys stay in entries_ only, so indexing a large map copies no key.
    void buildIndex() const {
        std::size_t capacity = 64;
        while (capacity < 4 * entries_.size()) capacity *= 2;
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
    // Built lazily on the first look-up of a large map and grown as the map grows; dropped when
    // positions shift.
    mutable std::vector<std::uint32_t> index_;
};

}  // namespace tazu::core

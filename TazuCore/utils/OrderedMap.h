#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tazu::core {

// A small map that keeps insertion order: the wire and the signature string show the order,
// so std::map and std::unordered_map cannot be used where it is visible. Look-ups are linear,
// which is the right trade-off for the handful of entries these maps hold.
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

    // Inserts at the end, or replaces the value in place when the key is already present.
    void put(const K& key, V value) {
        if (auto it = find(key); it != entries_.end()) {
            it->second = std::move(value);
        } else {
            entries_.emplace_back(key, std::move(value));
        }
    }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != entries_.end(); }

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
        return true;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    const Storage& entries() const { return entries_; }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    Storage entries_;
};

}  // namespace tazu::core

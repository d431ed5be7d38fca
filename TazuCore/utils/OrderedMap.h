#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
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
            index_.reset();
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
        if (index_) index_->emplace(entries_.back().first, entries_.size() - 1);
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
        index_.reset();
        return true;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.reset();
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
    using Index = std::unordered_map<K, std::size_t>;

    // Position of the key in entries_, or entries_.size() when absent.
    std::size_t position(const K& key) const {
        if constexpr (kHashable) {
            if (entries_.size() >= kIndexFrom) {
                if (!index_) buildIndex();
                auto it = index_->find(key);
                return it == index_->end() ? entries_.size() : it->second;
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return entries_.size();
    }

    void buildIndex() const {
        if constexpr (kHashable) {
            auto index = std::make_unique<Index>();
            index->reserve(entries_.size() * 2);
            for (std::size_t i = 0; i < entries_.size(); ++i) index->emplace(entries_[i].first, i);
            index_ = std::move(index);
        }
    }

    Storage entries_;
    // Built lazily on the first look-up of a large map; dropped when positions shift.
    mutable std::unique_ptr<Index> index_;
};

}  // namespace tazu::core

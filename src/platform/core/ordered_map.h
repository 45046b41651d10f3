#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/core/error.h"

namespace Core {

/// A hash map that is walked in the order in which its keys were added. It follows the standard maps' interface, so
/// generic code serves both. References and iterators stay valid until their own entry is erased.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool contains(const K& key) const { return index_.contains(key); }
    iterator find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? end() : found->second;
    }
    const_iterator find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// Throws KeyNotFoundError when the key is missing.
    V& at(const K& key) {
        iterator found = find(key);
        if (found == end()) throw KeyNotFoundError("The key is not in the map");
        return found->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (iterator found = find(key); found != end()) return {found, false};
        iterator added = entries_.emplace(end(), key, V(std::forward<Args>(args)...));
        index_.emplace(key, added);
        return {added, true};
    }

    /// A key that is already there keeps its place.
    void insert_or_assign(const K& key, V value) {
        auto [entry, added] = try_emplace(key, std::move(value));
        if (!added) entry->second = std::move(value);  // NOLINT(bugprone-use-after-move): moved only when added
    }

    /// Adds a new key; throws ArgumentError when it is already there.
    V& Add(const K& key, V value) {
        auto [entry, added] = try_emplace(key, std::move(value));
        if (!added) throw ArgumentError("An entry with the same key is already in the map");
        return entry->second;
    }

    iterator erase(const_iterator position) {
        index_.erase(position->first);
        return entries_.erase(position);
    }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    std::size_t erase(const K& key) {
        iterator found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    /// Equal when the entries and their order are.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::list<value_type> entries_;
    std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace Core

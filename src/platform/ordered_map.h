// A small map that keeps its entries in the order in which they were added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tavo {

/// Keys are searched one by one. As in a vector, adding or removing an entry moves the others.
template <typename Key, typename Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    bool contains(const Key& key) const { return find(key) != nullptr; }

    /// The key's value, or null.
    const Value* find(const Key& key) const {
        for (const value_type& entry : entries_) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    /// A copy of the key's value, or the fallback.
    Value value(const Key& key, Value fallback = {}) const {
        const Value* found = find(key);
        return found ? *found : fallback;
    }

    /// The key's value. A new key goes to the end, with an empty value.
    Value& operator[](const Key& key) {
        Value* found = find(key);
        return found ? *found : entries_.emplace_back(key, Value{}).second;
    }

    /// Appends the entry. False, and nothing changes, when the key is there already.
    bool add(Key key, Value value) {
        if (contains(key))
            return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// Whether the key was there.
    bool remove(Key key) {
        return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries_.clear(); }

    std::vector<Key> keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : entries_)
            keys.push_back(entry.first);
        return keys;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

} // namespace tavo

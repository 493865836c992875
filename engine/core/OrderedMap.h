#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that enumerates in insertion order. Lookups are linear; adding or erasing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* find(const Key& key)
    {
        for (auto& entry : m_entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    /// Adds a new entry; a key that is present is an error.
    Value& add(Key key, Value value)
    {
        if (contains(key))
            throw std::invalid_argument("An entry with the same key has already been added");
        return m_entries.emplace_back(std::move(key), std::move(value)).second;
    }

    Value& operator[](const Key& key)
    {
        Value* value = find(key);
        return value ? *value : m_entries.emplace_back(key, Value{}).second;
    }

    bool erase(Key key)
    {
        return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    /// A copy of the values, for walks whose steps may change the map.
    std::vector<Value> values() const
    {
        std::vector<Value> result;
        result.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            result.push_back(entry.second);
        return result;
    }

    void clear() { m_entries.clear(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace engine

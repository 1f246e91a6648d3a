#pragma once
// A map that remembers the order in which keys were first added. The tables keep their rows in
// table order because several screens list records in that order.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }
    bool contains(const K& key) const { return _index.count(key) != 0; }

    const V* find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    V* find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    // Adds the entry unless the key is present; false (and nothing changed) when it is.
    bool insert(K key, V value) {
        if (contains(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The value under `key`, added at the end (default-constructed) when absent.
    V& operator[](const K& key) {
        if (V* existing = find(key)) return *existing;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t, Hash> _index;
};

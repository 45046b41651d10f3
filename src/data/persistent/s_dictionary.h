#pragma once

#include <string>
#include <utility>

#include "data/persistent/save_data.h"
#include "platform/core/ordered_map.h"

namespace Tarn::Data::Persistent {

/// A map that saves itself as a JSON object, under one key of the save store, after every change. Main thread only.
template <class K, class V>
class sDictionary : private Core::OrderedMap<K, V> {
    using Map = Core::OrderedMap<K, V>;

public:
    using typename Map::key_type;
    using typename Map::mapped_type;

    sDictionary() = default;

    /// An empty map, whose first change replaces whatever is stored under `key`. Load continues from it instead.
    explicit sDictionary(std::string key) : _key(std::move(key)) {}

    /// The map stored under `key`, or an empty one.
    static sDictionary Load(const std::string& key) {
        auto map = SaveData::GetObject<sDictionary>(key);
        map.SetKey(key);
        return map;
    }

    /// The key of the save store.
    const std::string& Key() const { return _key; }

    /// Throws Core::KeyNotFoundError.
    const V& operator[](const K& key) const { return Map::at(key); }

    void Set(const K& key, V value) {
        Map::insert_or_assign(key, std::move(value));
        Save();
    }

    /// Throws Core::ArgumentError, and saves nothing, if the key is taken.
    void Add(const K& key, V value) {
        Map::Add(key, std::move(value));
        Save();
    }
    void Add(const std::pair<K, V>& pair) { Add(pair.first, pair.second); }

    /// Tells whether there was such an entry, and saves either way.
    bool Remove(const K& key) {
        const bool removed = Map::erase(key) > 0;
        Save();
        return removed;
    }

    void Clear() {
        Map::clear();
        Save();
    }

    void Save() const { SaveData::SetObject(_key, *this); }

    int Count() const { return static_cast<int>(Map::size()); }
    bool ContainsKey(const K& key) const { return Map::contains(key); }

    /// Leaves `value` alone if there is no such entry.
    bool TryGetValue(const K& key, V& value) const {
        const auto found = Map::find(key);
        if (found != end()) value = found->second;
        return found != end();
    }

    auto begin() const { return Map::begin(); }
    auto end() const { return Map::end(); }

    /// Adds without saving: how the JSON mapper fills the map.
    using Map::try_emplace;

protected:
    void SetKey(std::string key) { _key = std::move(key); }

private:
    std::string _key;
};

}  // namespace Tarn::Data::Persistent

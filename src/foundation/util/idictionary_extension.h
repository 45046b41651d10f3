#pragma once

#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/util/absence.h"
#include "foundation/util/rand_util.h"
#include "platform/core/value.h"

/// Helpers for Core::OrderedMap and the standard maps. An untyped dictionary is a map from Core::Value to Core::Value.
/// A callback takes either a key and a value or one entry, and must not add or remove entries.
namespace Tarn::Util::IDictionaryExtension {

template <class Map>
using KeyOf = typename Map::key_type;
template <class Map>
using ValueOf = typename Map::mapped_type;
template <class Map>
using PairOf = std::pair<KeyOf<Map>, ValueOf<Map>>;

namespace Detail {

template <class Map>
constexpr bool kUntyped = std::is_same_v<KeyOf<Map>, Core::Value> && std::is_same_v<ValueOf<Map>, Core::Value>;

template <class Callback, class Entry>
auto Call(Callback& callback, Entry& entry) {
    if constexpr (requires { callback(entry.first, entry.second); }) {
        return callback(entry.first, entry.second);
    } else {
        return callback(entry);
    }
}

}  // namespace Detail

/// Adds unless the key is present, and tells whether it did.
template <class Map>
bool TryAdd(Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> value) {
    return dictionary.try_emplace(key, std::move(value)).second;
}

template <class Map>
bool TryAdd(Map& dictionary, PairOf<Map> pair) {
    return TryAdd(dictionary, pair.first, std::move(pair.second));
}

/// Throws Core::ArgumentError when the key is present.
template <class Map>
void Add(Map& dictionary, PairOf<Map> pair) {
    if (!TryAdd(dictionary, std::move(pair))) throw Core::ArgumentError("The key is already in the dictionary.");
}

template <class Map>
void AddOrReplace(Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// Adds each pair of `values`, in order. A key that is present takes the new value only with `replaceExisted`.
template <class Map, class Pairs = std::initializer_list<PairOf<Map>>>
Map& AddRange(Map& dictionary, const Pairs& values, bool replaceExisted) {
    for (const auto& [key, value] : values) {
        if (replaceExisted || !dictionary.contains(key)) AddOrReplace(dictionary, key, value);
    }
    return dictionary;
}

/// A copy of the stored value, even a null one; `defaultValue` for a null key. A missing key gives `defaultValue` too,
/// except in an untyped dictionary, where it gives null: there `defaultValue` stands for a null key only.
template <class Map>
ValueOf<Map> GetValue(const Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> defaultValue = ValueOf<Map>()) {
    if (Absence::IsNull(key)) return defaultValue;
    if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
    if constexpr (Detail::kUntyped<Map>) {
        return ValueOf<Map>();
    } else {
        return defaultValue;
    }
}

/// The stored value, even a null one. A missing key is first added with `defaultValue`.
template <class Map>
ValueOf<Map>& GetOrAdd(Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> defaultValue = ValueOf<Map>()) {
    return dictionary.try_emplace(key, std::move(defaultValue)).first->second;
}

/// One value, by one draw from RandUtil. An empty dictionary gives the default and draws nothing.
template <class Map>
ValueOf<Map> Random(const Map& dictionary) {
    if (dictionary.empty()) return ValueOf<Map>();
    return std::next(dictionary.begin(), RandUtil::RandInt(0, static_cast<int>(dictionary.size())))->second;
}

/// Calls `action` on each entry that `selector` accepts. Does nothing when either is absent.
template <class Map, class Selector, class Action>
void ForEach(Map& dictionary, Selector selector, Action action) {
    if (Absence::IsNull(selector) || Absence::IsNull(action)) return;
    for (auto& entry : dictionary) {
        if (Detail::Call(selector, entry)) Detail::Call(action, entry);
    }
}

template <class Map, class Action>
void ForEach(Map& dictionary, Action action) {
    auto all = [](const auto&) { return true; };
    ForEach(dictionary, all, action);
}

/// The first entry that `selector` accepts; nothing when there is none or the selector is absent.
template <class Map, class Selector>
std::optional<PairOf<Map>> Find(const Map& dictionary, Selector selector) {
    if (Absence::IsNull(selector)) return std::nullopt;
    for (const auto& entry : dictionary) {
        if (Detail::Call(selector, entry)) return PairOf<Map>(entry.first, entry.second);
    }
    return std::nullopt;
}

/// A new dictionary of the entries that `selector` accepts; nothing when the selector is absent.
template <class Map, class Selector>
std::optional<Map> FindAll(const Map& dictionary, Selector selector) {
    if (Absence::IsNull(selector)) return std::nullopt;
    Map found;
    ForEach(dictionary, selector, [&found](const auto& key, const auto& value) { found.try_emplace(key, value); });
    return found;
}

}  // namespace Tarn::Util::IDictionaryExtension

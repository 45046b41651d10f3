#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/util/absence.h"
#include "foundation/util/rand_util.h"
#include "platform/core/ordered_map.h"
#include "platform/core/reflection.h"

/// Picks, searches and reorderings of lists. Where there is no element to give, the result is the type's default.
/// Elements compare with ==. Random draws come from RandUtil. An absent callback throws Core::NullReferenceError.
/// A list that may be absent is passed by pointer, to the operations that allow it.
namespace Tarn::Util::IListExtension {

/// An argument of the element type that takes no part in deducing it, so that a literal converts.
template <class T>
using Item = const std::type_identity_t<T>&;

namespace Detail {

/// The index of the first element for which `predicate` holds, or -1. The predicate may grow or shrink the list.
template <class T, class Predicate>
int FindIndex(const std::vector<T>& list, Predicate predicate) {
    Absence::Require(predicate);
    for (int i = 0; i < std::ssize(list); ++i) {
        if (predicate(list[i])) return i;
    }
    return -1;
}

template <class T>
int IndexOf(const std::vector<T>& list, Item<T> item) {
    return FindIndex(list, [&item](const T& element) { return element == item; });
}

template <class T>
T AtOrDefault(const std::vector<T>& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T();
}

template <class T>
std::ptrdiff_t ClampCount(const std::vector<T>& list, int count) {
    return std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list));
}

/// How many elements to take from the front of [first, last) to end its leading run of equal ones.
template <class Iterator>
std::ptrdiff_t CountRepeats(Iterator first, Iterator last, bool persistOne) {
    if (first == last || Absence::IsNull(*first)) return 0;
    const auto repeats = std::find_if_not(first + 1, last, [first](const auto& e) { return e == *first; }) - first - 1;
    return repeats > 0 && !persistOne ? repeats + 1 : repeats;
}

template <class T>
bool Move(std::vector<T>& list, Item<T> item, std::ptrdiff_t offset) {
    const int from = IndexOf(list, item);
    const std::ptrdiff_t to = from + offset;
    if (from < 0 || to < 0 || to >= std::ssize(list)) return false;
    T moved = item;  // `item` may be the very element that is about to go.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moved));
    return true;
}

/// Reports an index error through Error::OnError, which throws.
[[noreturn]] void FailTooFewElements();

}  // namespace Detail

/// Appends `item` unless the list holds an equal element, and tells whether it did.
template <class T>
bool AddNotRepeat(std::vector<T>& list, Item<T> item) {
    if (Detail::IndexOf(list, item) >= 0) return false;
    list.push_back(item);
    return true;
}

template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate predicate) {
    return Detail::AtOrDefault(list, Detail::FindIndex(list, predicate));
}

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& list, Predicate predicate) {
    Absence::Require(predicate);
    std::vector<T> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        T element = list[i];
        if (predicate(element)) found.push_back(std::move(element));
    }
    return found;
}

template <class T, class Predicate>
bool Contains(const std::vector<T>& list, Predicate predicate) {
    return Detail::FindIndex(list, predicate) >= 0;
}

/// `value` itself when the list holds an equal element.
template <class T>
T TryGetValue(const std::vector<T>& list, Item<T> value) {
    return Detail::IndexOf(list, value) >= 0 ? value : T();
}

/// Removes and returns the element at `index`. Past the end it gives the default; below 0 it throws Core::IndexError.
template <class T>
T GetAndRemove(std::vector<T>& list, int index) {
    if (index >= std::ssize(list)) return T();
    T element = std::move(list[Core::CheckIndex(index, list.size())]);
    list.erase(list.begin() + index);
    return element;
}

/// TryGetValue, which also removes the first equal element unless that is null. An int always means an index.
template <class T>
    requires(!std::is_same_v<T, int>)
T GetAndRemove(std::vector<T>& list, Item<T> value) {
    const int index = Detail::IndexOf(list, value);
    if (index < 0 || Absence::IsNull(value)) return T();
    T found = value;
    list.erase(list.begin() + index);
    return found;
}

template <class T>
T First(const std::vector<T>& list) {
    return Detail::AtOrDefault(list, 0);
}

template <class T>
T Last(const std::vector<T>& list) {
    return Detail::AtOrDefault(list, std::ssize(list) - 1);
}

/// An end of an untyped list as a T. Null gives the default, and another type throws Core::InvalidCastError.
template <class T>
    requires(!std::is_same_v<T, Core::Value>)
T First(const std::vector<Core::Value>& list) {
    return First(list).AsOrDefault<T>();
}

template <class T>
    requires(!std::is_same_v<T, Core::Value>)
T Last(const std::vector<Core::Value>& list) {
    return Last(list).AsOrDefault<T>();
}

/// Up to `count` elements from the front, in order.
template <class T>
std::vector<T> First(const std::vector<T>& list, int count) {
    return std::vector<T>(list.begin(), list.begin() + Detail::ClampCount(list, count));
}

/// Up to `count` elements from the end, the last one first.
template <class T>
std::vector<T> Last(const std::vector<T>& list, int count) {
    return std::vector<T>(list.rbegin(), list.rbegin() + Detail::ClampCount(list, count));
}

template <class T>
T First(const std::vector<T>* list) {
    return list ? First(*list) : T();
}

template <class T>
T Last(const std::vector<T>* list) {
    return list ? Last(*list) : T();
}

template <class T>
std::optional<std::vector<T>> First(const std::vector<T>* list, int count) {
    return list ? std::optional(First(*list, count)) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> Last(const std::vector<T>* list, int count) {
    return list ? std::optional(Last(*list, count)) : std::nullopt;
}

template <class T>
T Before(const std::vector<T>& list, Item<T> item) {
    return Detail::AtOrDefault(list, Detail::IndexOf(list, item) - 1);
}

/// After an item that is not in the list comes the first element.
template <class T>
T After(const std::vector<T>& list, Item<T> item) {
    return Detail::AtOrDefault(list, Detail::IndexOf(list, item) + 1);
}

/// One element, each as likely as another. An empty list draws nothing.
template <class T>
T Random(const std::vector<T>& list) {
    return list.empty() ? T() : list[RandUtil::RandInt(0, static_cast<int>(list.size()))];
}

/// `count` elements from different positions, in random order. Without `allowRepeat` equal elements count once, so
/// there may be fewer. Throws when the list is shorter than `count`, and with `allowRepeat` also when it is empty.
template <class T>
std::vector<T> Random(const std::vector<T>& list, int count, bool allowRepeat = false) {
    if (std::ssize(list) < count) Detail::FailTooFewElements();

    std::vector<T> pool;
    if (allowRepeat) {
        for (int index : RandUtil::RandIntList(0, static_cast<int>(list.size()) - 1, count))
            pool.push_back(list[index]);
        return pool;
    }
    for (const T& element : list) {
        if (Detail::IndexOf(pool, element) >= 0) continue;
        pool.insert(pool.begin() + RandUtil::RandInt(0, static_cast<int>(pool.size()) + 1), element);
    }
    return First(pool, count);
}

/// See RandUtil::Random.
template <class T>
T Random(const std::vector<T>& list, const std::vector<int>& weights) {
    return RandUtil::Random(list, weights);
}

/// See RandUtil::ListToRand.
template <class T>
std::vector<T>& RandSort(std::vector<T>& list) {
    RandUtil::ListToRand(list);
    return list;
}

/// Move `item` toward the front or the end. False, with nothing changed, when it is missing, `step` is not positive or
/// the move would leave the list.
template <class T>
bool MoveUp(std::vector<T>& list, Item<T> item, int step = 1) {
    return step > 0 && Detail::Move(list, item, -step);
}

template <class T>
bool MoveDown(std::vector<T>& list, Item<T> item, int step = 1) {
    return step > 0 && Detail::Move(list, item, step);
}

template <class T>
bool MoveUp(std::vector<T>* list, Item<T> item, int step = 1) {
    return list && MoveUp(*list, item, step);
}

template <class T>
bool MoveDown(std::vector<T>* list, Item<T> item, int step = 1) {
    return list && MoveDown(*list, item, step);
}

/// Each element under its key, in order. Throws Core::ArgumentError when a key comes twice.
template <class T, class GetKey>
auto ToDictionary(const std::vector<T>& list, GetKey getKeyFunc) {
    Absence::Require(getKeyFunc);
    Core::OrderedMap<std::decay_t<std::invoke_result_t<GetKey&, const T&>>, T> dictionary;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const T element = list[i];
        dictionary.Add(getKeyFunc(element), element);
    }
    return dictionary;
}

template <class T, class GetKey>
auto ToDictionary(const std::vector<T>* list, GetKey getKeyFunc) {
    return list ? ToDictionary(*list, getKeyFunc) : ToDictionary(std::vector<T>(), getKeyFunc);
}

/// Shrink a run of equal elements at that end to one, or to none without `persistOne`. A lone element and a run of
/// nulls stay.
template <class T>
std::vector<T>& RemoveStartRepeat(std::vector<T>& list, bool persistOne = true) {
    const std::ptrdiff_t count = Detail::CountRepeats(list.cbegin(), list.cend(), persistOne);
    const auto first = list.begin() + (count > 0 && persistOne ? 1 : 0);
    list.erase(first, first + count);
    return list;
}

template <class T>
std::vector<T>& RemoveEndRepeat(std::vector<T>& list, bool persistOne = true) {
    list.erase(list.end() - Detail::CountRepeats(list.crbegin(), list.crend(), persistOne), list.end());
    return list;
}

/// Keeps the first of each value, in place.
template <class T>
std::vector<T>& Distinct(std::vector<T>& list) {
    std::vector<T> kept;
    for (const T& element : list) AddNotRepeat(kept, element);
    return list = std::move(kept);
}

}  // namespace Tarn::Util::IListExtension

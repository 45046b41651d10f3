#pragma once

#include "foundation/util/ilist_extension.h"

/// Picks from untyped lists. Each gives a Core::Value, or a T when one is named: then null gives the default and an
/// element of another type throws Core::InvalidCastError. A list that may be absent is passed by pointer.
namespace Tarn::Util::ArrayListExtension {

using ArrayList = std::vector<Core::Value>;

template <class T = Core::Value>
T First(const ArrayList* list) {
    return IListExtension::First(list).AsOrDefault<T>();
}

template <class T = Core::Value>
T First(const ArrayList& list) {
    return First<T>(&list);
}

template <class T = Core::Value>
T Last(const ArrayList* list) {
    return IListExtension::Last(list).AsOrDefault<T>();
}

template <class T = Core::Value>
T Last(const ArrayList& list) {
    return Last<T>(&list);
}

template <class T = Core::Value>
T Random(const ArrayList& list) {
    return IListExtension::Random(list).AsOrDefault<T>();
}

inline ArrayList& RandSort(ArrayList& list) {
    return IListExtension::RandSort(list);
}

}  // namespace Tarn::Util::ArrayListExtension

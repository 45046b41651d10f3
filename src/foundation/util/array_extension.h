#pragma once

#include <algorithm>

#include "foundation/util/ienumerable_extenssion.h"

/// Helpers for arrays of any kind: built-in, std::array, std::span or std::vector.
/// An absent predicate throws Core::NullReferenceError.
namespace Tarn::Util::ArrayExtension {

using Extension::IEnumerableExtenssion::ElementOf;

/// Exchanges two elements. Throws Core::IndexError, with nothing changed, for an index outside the array.
template <class Array>
void SwitchPos(Array& array, int index1, int index2) {
    std::iter_swap(std::begin(array) + Core::CheckIndex(index1, std::size(array)),
                   std::begin(array) + Core::CheckIndex(index2, std::size(array)));
}

/// The first or the last element for which `predicate` holds, else the default.
template <class Array, class Predicate>
ElementOf<Array> First(const Array& array, Predicate predicate) {
    return Extension::IEnumerableExtenssion::Find(array, predicate);
}

template <class Array, class Predicate>
ElementOf<Array> Last(const Array& array, Predicate predicate) {
    Absence::Require(predicate);
    const auto found = std::find_if(std::rbegin(array), std::rend(array), predicate);
    return found == std::rend(array) ? ElementOf<Array>() : *found;
}

/// Every element for which `predicate` holds.
template <class Array, class Predicate>
std::vector<ElementOf<Array>> Find(const Array& array, Predicate predicate) {
    return Extension::IEnumerableExtenssion::FindAll(array, predicate);
}

/// A null item is equal to nothing, not even to a null element.
template <class Array>
bool Contains(const Array& array, const ElementOf<Array>& item) {
    return !Absence::IsNull(item) && std::find(std::begin(array), std::end(array), item) != std::end(array);
}

/// Sorts in place. `comparison` gives a negative number when its first argument belongs before its second.
/// Throws Core::ArgumentNullError when it is absent.
template <class Array, class Comparison>
void Sort(Array& array, Comparison comparison) {
    if (Absence::IsNull(comparison)) throw Core::ArgumentNullError("comparison");
    // Unlike std::sort, a heap sort stays inside the array when the comparison contradicts itself.
    auto before = [&comparison](const auto& a, const auto& b) { return comparison(a, b) < 0; };
    std::make_heap(std::begin(array), std::end(array), before);
    std::sort_heap(std::begin(array), std::end(array), before);
}

}  // namespace Tarn::Util::ArrayExtension

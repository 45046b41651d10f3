#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "foundation/util/absence.h"

/// Helpers for anything that a range-for can walk. A callback must not add to or remove from the sequence.
/// An absent predicate or getter throws Core::NullReferenceError.
namespace Tarn::Extension::IEnumerableExtenssion {

template <class Sequence>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const Sequence&>()))>;

/// Whether there is a first element. A sequence that may be absent is passed by pointer; absent counts as empty.
template <class Sequence>
bool Any(const Sequence& sequence) {
    if constexpr (std::is_pointer_v<Sequence>) {
        return sequence && Any(*sequence);
    } else {
        return std::begin(sequence) != std::end(sequence);
    }
}

template <class Sequence>
bool IsEmpty(const Sequence& sequence) {
    return !Any(sequence);
}

template <class Sequence>
bool IsNotEmpty(const Sequence& sequence) {
    return Any(sequence);
}

/// The first element for which `predicate` holds, else the default.
template <class Sequence, class Predicate>
ElementOf<Sequence> Find(const Sequence& sequence, Predicate predicate) {
    Util::Absence::Require(predicate);
    for (const auto& element : sequence) {
        if (predicate(element)) return element;
    }
    return ElementOf<Sequence>();
}

/// The same as Find: it gives the element, not a flag.
template <class Sequence, class Predicate>
ElementOf<Sequence> Has(const Sequence& sequence, Predicate predicate) {
    return Find(sequence, predicate);
}

template <class Sequence, class Predicate>
std::vector<ElementOf<Sequence>> FindAll(const Sequence& sequence, Predicate predicate) {
    Util::Absence::Require(predicate);
    std::vector<ElementOf<Sequence>> found;
    for (const auto& element : sequence) {
        if (predicate(element)) found.push_back(element);
    }
    return found;
}

/// Calls `action` on each element that `selector` accepts. Does nothing when either is absent.
template <class Sequence, class Selector, class Action>
void ForEach(Sequence&& sequence, Selector selector, Action action) {
    if (Util::Absence::IsNull(selector) || Util::Absence::IsNull(action)) return;
    for (auto&& element : sequence) {
        if (selector(element)) action(element);
    }
}

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    auto all = [](const auto&) { return true; };
    ForEach(sequence, all, action);
}

/// What `getter` makes of each element; without one, the elements themselves.
template <class Sequence, class Getter = std::identity>
auto ToList(const Sequence& sequence, Getter getter = {}) {
    Util::Absence::Require(getter);
    std::vector<std::decay_t<std::invoke_result_t<Getter&, const ElementOf<Sequence>&>>> list;
    for (const auto& element : sequence) list.push_back(std::invoke(getter, element));
    return list;
}

/// An array whose length is known only at run time is a vector too.
template <class Sequence, class Getter = std::identity>
auto ToArray(const Sequence& sequence, Getter getter = {}) {
    return ToList(sequence, getter);
}

}  // namespace Tarn::Extension::IEnumerableExtenssion

#pragma once

#include <iterator>

#include "platform/core/reflection.h"

namespace Tarn::Data {

template <class T>
class SimpleList;

/// A position in a SimpleList, lent from the list's pool until Dispose. It does not notice changes to the list: each
/// step yields whatever is at the next index.
template <class T>
class SimpleEnumerator {
public:
    /// Bound to no list.
    SimpleEnumerator() = default;

    /// Steps to the next element; false at the end, from then on. Throws Core::InvalidOperationError if unbound.
    bool MoveNext() {
        const SimpleList<T>& list = List();
        if (_indexNext < 0 || _indexNext >= list.Count()) {
            _indexNext = kEnded;
            return false;
        }
        _current = list[_indexNext++];
        return true;
    }

    /// A copy of the element yielded last, so it survives changes to the list. Its storage is reused.
    const T& Current() const { return _current; }

    /// Throws Core::InvalidOperationError before the first step and after the end.
    Core::Value CurrentBoxed() const {
        if (_indexNext <= 0) throw Core::InvalidOperationError("The enumerator is not on an element");
        return _current;
    }

    void Reset() { _indexNext = 0; }

    /// Gives the enumerator back to the pool, for the next walk to take.
    void Dispose() { List().Release(_index); }

private:
    friend class SimpleList<T>;
    static constexpr int kEnded = -1;

    SimpleEnumerator(const SimpleList<T>& list, int id) : _list(&list), _index(id) {}

    const SimpleList<T>& List() const {
        if (!_list) throw Core::InvalidOperationError("This Tarn.Data.SimpleEnumerator belongs to no list");
        return *_list;
    }

    const SimpleList<T>* _list = nullptr;
    int _indexNext = 0;
    T _current{};
    int _index = 0;  ///< The pool slot.
};

/// What a range-for loop holds: it disposes of its enumerator however the loop ends.
template <class T>
class SimpleWalk {
public:
    explicit SimpleWalk(SimpleEnumerator<T>& enumerator) : enumerator_(enumerator) { ++*this; }
    ~SimpleWalk() { enumerator_.Dispose(); }
    SimpleWalk(const SimpleWalk&) = delete;
    SimpleWalk& operator=(const SimpleWalk&) = delete;

    const T& operator*() const { return enumerator_.Current(); }
    void operator++() { ended_ = !enumerator_.MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return ended_; }

private:
    SimpleEnumerator<T>& enumerator_;
    bool ended_ = false;
};

}  // namespace Tarn::Data

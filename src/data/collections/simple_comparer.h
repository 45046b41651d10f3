#pragma once

#include <functional>
#include <utility>

namespace Tarn::Data {

/// Negative if the first goes before the second, positive if after, and zero if they rank alike.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

/// A Comparison as an object, which also serves the standard algorithms as their "less".
template <class T>
class SimpleComparer {
public:
    explicit SimpleComparer(Comparison<T> comparison) : _comparison(std::move(comparison)) {}

    int Compare(const T& x, const T& y) const { return _comparison(x, y); }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    Comparison<T> _comparison;
};

}  // namespace Tarn::Data

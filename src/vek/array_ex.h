#pragma once

namespace Vek::ArrayEx {

/// The index of the first element equal to `item`, or -1.
template <class Array, class T>
int IndexOf(const Array& array, const T& item) {
    int index = 0;
    for (const auto& element : array) {
        if (item == element) return index;
        ++index;
    }
    return -1;
}

}  // namespace Vek::ArrayEx

#pragma once

#include "platform/core/event.h"

namespace Vek::Util {

/// A value whose changes can be followed.
template <class T>
class IBindable {
public:
    using ValueType = T;

    virtual ~IBindable() = default;
    virtual const T& Value() const = 0;
    virtual void Add(const Core::Handler<T>& onChange) = 0;

    /// Removes the most recently added equal handler.
    virtual void Remove(const Core::Handler<T>& onChange) = 0;
};

}  // namespace Vek::Util

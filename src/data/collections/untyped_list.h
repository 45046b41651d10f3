#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/reflection.h"

namespace Tarn::Data {

/// A value is not of a list's element type.
struct ArrayTypeMismatchError : Core::Exception {
    using Exception::Exception;
};

/// A list as seen by code that does not know its element type, such as the JSON mapper.
class UntypedList {
public:
    virtual ~UntypedList() = default;

    virtual const Core::Type& ElementType() const = 0;
    virtual int Count() const = 0;

    /// Both throw Core::IndexError for a bad index. Null stores the empty value; a value of another type throws
    /// Core::InvalidCastError.
    virtual Core::Value GetBoxed(int index) const = 0;
    virtual void SetBoxed(int index, const Core::Value& value) = 0;

    /// Returns the new element's index. Null adds the empty value; another type throws ArrayTypeMismatchError.
    virtual int AddBoxed(const Core::Value& value) = 0;

    /// Throws ArrayTypeMismatchError for null or another type.
    virtual void InsertBoxed(int index, const Core::Value& value) = 0;

    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;

    /// -1 when no element is equal.
    int IndexOfBoxed(const Core::Value& value) const;
    bool ContainsBoxed(const Core::Value& value) const { return IndexOfBoxed(value) >= 0; }
    void RemoveBoxed(const Core::Value& value);

    /// Throws Core::ArgumentError, having copied nothing, unless all the elements fit from `index` on.
    void CopyBoxedTo(std::span<Core::Value> array, int index) const;

    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }
    bool IsSynchronized() const { return false; }

    /// A lock for callers that share the list between threads. The list itself never takes it.
    std::recursive_mutex& SyncRoot() const { return _syncRoot; }

    static void Describe(Core::TypeBuilder<UntypedList>& type);

protected:
    UntypedList() = default;
    UntypedList(const UntypedList&) {}

    /// Throws unless the elements fit into an array of `size` from `index` on.
    void RequireRoom(std::size_t size, int index) const;

private:
    mutable std::recursive_mutex _syncRoot;
};

/// The elements of a boxed std::vector or UntypedList; nothing for any other value.
std::optional<std::vector<Core::Value>> ListItems(const Core::Value& list);

}  // namespace Tarn::Data

#pragma once

// What JsonMapper works out once per type. Every function is safe on any thread, and its result lives for the whole
// run.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/reflection.h"

namespace Tarn::Data::Json {

struct PropertyMetadata {
    const Core::DataMember* Info = nullptr;
    bool IsField = false;
    const Core::Type* Type = nullptr;
};

struct ArrayMetadata {
    const Core::Type* ElementType = nullptr;
    bool IsArray = false;  ///< A std::vector.
    bool IsList = false;   ///< An UntypedList.
};

struct ObjectMetadata {
    const Core::Type* ElementType = nullptr;  ///< Of a dictionary's values.
    bool IsDictionary = false;
    std::map<std::string, PropertyMetadata, std::less<>> Properties;
};

/// The public members that are not ignored: properties, then fields, each with the inherited ones first. Static members
/// and constants are among them, but only those that the type itself declares.
const std::vector<PropertyMetadata>& TypeProperties(const Core::Type& type);

const ArrayMetadata& ArrayMetadataOf(const Core::Type& type);

/// Throws Core::ArgumentError if two of the type's members share a name.
const ObjectMetadata& ObjectMetadataOf(const Core::Type& type);

/// The implicit conversion that `target` offers from `source`, or null.
const Core::Conversion* GetConvOp(const Core::Type& target, const Core::Type& source);

/// A map with a lock of its own, which is never held while other code runs.
template <class Key, class Entry>
class LockedTable {
public:
    /// The entry, made by `make` if there is none. Of two threads that race, the first to finish wins.
    /// Only for a table that is never Set or Cleared.
    template <class Make>
    const Entry& FindOrAdd(const Key& key, Make make) {
        std::unique_lock lock(mutex_);
        if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
        lock.unlock();
        Entry entry = make();
        lock.lock();
        return entries_.try_emplace(key, std::move(entry)).first->second;
    }

    /// A copy of the entry, or a default one.
    Entry Find(const Key& key) const {
        const std::scoped_lock lock(mutex_);
        const auto found = entries_.find(key);
        return found == entries_.end() ? Entry() : found->second;
    }

    void Set(const Key& key, Entry entry) {
        const std::scoped_lock lock(mutex_);
        std::swap(entries_[key], entry);
    }

    void Clear() {
        std::map<Key, Entry> dropped;
        const std::scoped_lock lock(mutex_);
        entries_.swap(dropped);
    }

private:
    mutable std::mutex mutex_;
    std::map<Key, Entry> entries_;
};

using TypePair = std::pair<const Core::Type*, const Core::Type*>;

}  // namespace Tarn::Data::Json

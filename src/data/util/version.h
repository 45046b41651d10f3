#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflection.h"

/// A dotted version number. Versions compare part by part, a missing part counting as zero: 1.2 equals 1.2.0.
class Version {
public:
    /// Throws Core::FormatError for an empty or non-numeric part, and Core::OverflowError for one beyond 32 bits.
    explicit Version(std::string_view version);

    int Length() const { return static_cast<int>(num_array.size()); }

    /// Adds to one part, with no carry into the others. Throws Core::IndexError if there is no such part.
    void Add(int index, int count);
    void AddLast(int count) { Add(Length() - 1, count); }

    /// -1, 0 or 1.
    int CompareTo(const Version& other) const;

    /// False for anything but a Version.
    bool Equals(const Core::Value& obj) const { return obj.Is<Version>() && *this == *obj.TryGet<Version>(); }

    bool operator==(const Version& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const Version& other) const { return CompareTo(other) <=> 0; }

    std::string ToString() const;

private:
    int PartOrZero(int index) const { return index < Length() ? num_array[index] : 0; }

    std::vector<int> num_array;
};

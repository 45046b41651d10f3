#pragma once

#include <cstdint>
#include <string>

namespace Core {

template <class T>
class TypeBuilder;

/// A 128-bit identifier, all zero by default.
class Guid {
public:
    /// A random one (version 4), from the system's generator: no seed affects it.
    static Guid New();

    /// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by "-".
    std::string ToText() const;

    friend bool operator==(const Guid&, const Guid&) = default;

    static void Describe(TypeBuilder<Guid>& type);

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace Core

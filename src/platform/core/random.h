#pragma once

#include <cstdint>

namespace Core {

/// A seeded generator that gives the same numbers on every machine. Not for secrets, and not locked.
class Random {
public:
    /// Seeded with NextSeed.
    Random() : Random(NextSeed()) {}
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();

    /// Uniform in [0, 1).
    double NextDouble();

    /// Uniform from `min` up to but not including `max`; `min` when they are equal. Throws ArgumentRangeError when
    /// `max` is below `min`.
    int Range(int min, int max);

    /// Uniform between `min` and `max`, in either order.
    float Range(float min, float max);

    /// The engine's generator, for the main thread.
    static Random& Shared();

    /// A seed for a new generator. The seeds follow from the last Reseed, else from the system. Safe on any thread.
    static std::uint64_t NextSeed();

    /// Restarts Shared and the sequence of NextSeed. The loop calls it with the seed that it is handed.
    static void Reseed(std::uint64_t seed);

private:
    std::uint64_t state_;
};

}  // namespace Core

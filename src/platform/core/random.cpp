/*
 * Draws numbers by adding a fixed odd step to a 64-bit state and scrambling the sum, so the seed
 * alone fixes the sequence. Seeds for new generators come from a separate atomic counter that
 * advances in the same way, and Reseed restarts both that counter and the shared generator.
 */
#include "platform/core/random.h"

#include <atomic>
#include <random>

#include "platform/core/error.h"

namespace Core {
namespace {

// SplitMix64: a counter with an odd step, scrambled.
constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;

std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

std::atomic<std::uint64_t>& SeedCounter() {
    static std::atomic<std::uint64_t> counter = [] {
        std::random_device device;
        return std::uint64_t{device()} << 32 | device();
    }();
    return counter;
}

}  // namespace

std::uint64_t Random::NextBits() {
    return Scramble(state_ += kStep);
}

double Random::NextDouble() {
    // The top 53 bits are what a double holds exactly, so the largest result is 1 - 2^-53 and
    // never 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max < min) throw ArgumentRangeError("The upper bound of a random range is below the lower bound");
    if (max == min) return min;
    // Widened before subtracting, since the distance can exceed an int: from -2147483648 to
    // 2147483647 it is 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * NextDouble());
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::NextSeed() {
    return Scramble(SeedCounter() += kStep);
}

void Random::Reseed(std::uint64_t seed) {
    Random& shared = Shared();  // Its first use draws a seed, so it comes before the counter is set.
    SeedCounter() = seed;
    shared = Random(NextSeed());
}

}  // namespace Core

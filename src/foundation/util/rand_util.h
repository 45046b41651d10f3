#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/date_time.h"
#include "platform/core/error.h"
#include "platform/core/reflection.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/maths/quaternion.h"

/// The framework's shared random source, which the collection helpers draw from too. Main thread only.
/// Until it is seeded by hand its seed follows from the one handed to the loop, so that seed replays its draws.
namespace Tarn::Util::RandUtil {

/// The same seed gives the same draws, RandGuid aside.
void SetRandSeed(int seed);

/// Goes back to the state at start-up: the next draw takes a new seed from Core::Random::NextSeed.
void ResetRandSeed();

/// From `min` up to but not including `max`; `min` when they are equal. Throws Core::ArgumentRangeError when reversed.
int RandInt(int min, int max);

/// From `min` up to `max`, which only rounding can reach.
float RandFloat(float min, float max);
float RandZeroToOne();

/// True when a draw from [0, 1) exceeds `value`, which is therefore the chance of *false*.
bool RandBool(float value = 0.5f);

/// Throws Core::ArgumentRangeError for a negative length.
Core::Bytes RandBytes(int length);

/// A reading between the two, of no particular clock.
Core::DateTime RandDateTime(Core::DateTime minValue, Core::DateTime maxValue);
Core::DateTime RandDateTime();

/// Each component is a RandFloat of its own.
Engine::Vector2 RandVector2(float min = std::numeric_limits<float>::lowest(),
                            float max = std::numeric_limits<float>::max());
Engine::Vector3 RandVector3(float min = std::numeric_limits<float>::lowest(),
                            float max = std::numeric_limits<float>::max());

/// A point on the segment between the two.
Engine::Vector2 RandVector2(Engine::Vector2 from, Engine::Vector2 to);
Engine::Vector3 RandVector3(Engine::Vector3 from, Engine::Vector3 to);

/// From three Euler angles in degrees, each a RandFloat of its own.
Engine::Quaternion RandQuaternion(float min = 0, float max = 360);

/// A rotation on the shortest turn between the two.
Engine::Quaternion RandQuaternion(Engine::Quaternion from, Engine::Quaternion to);

/// Red, green and blue are each a RandFloat of their own.
Engine::Color RandColor(float min = 0, float max = 1, float alpha = 1);

/// RandColor with all four channels divided by 255, so the defaults reach slightly above 1.
Engine::Color RandColor256(float min = 0, float max = 256, float alpha = 256);

/// `count` integers from `min` to `max`, both included. Throws Core::ArgumentError when the bounds are reversed, and
/// Core::ArgumentRangeError when they span fewer than `count` values, even with repeats allowed.
std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat = false);
std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat = false);

/// Decimal digits.
std::string RandNumString(int length);

/// Digits and letters. The letters are lower case, or of either case with `randUpOrLow`.
std::string RandNumAndCharString(int length, bool randUpOrLow);

/// The text of a new Core::Guid, which no seed affects.
std::string RandGuid();

/// The characters of `str` as ArrayToRand shuffles them. The bytes of one character stay together.
std::string StringToRand(std::string_view str);

/// The position that a draw by `weights` lands on, or nothing when they sum to 0.
/// Integer weights throw Core::ArgumentRangeError when their sum is negative or beyond an int.
std::optional<int> WeightedIndex(const std::vector<int>& weights);
std::optional<int> WeightedIndex(const std::vector<float>& weights);

/// The element at WeightedIndex; without one the first element, or the default for an empty list.
/// Throws Core::IndexError when the draw lands on a weight that has no element.
template <class T, class Weight = int>
T Random(const std::vector<T>& list, const std::vector<Weight>& weights) {
    if (const std::optional<int> index = WeightedIndex(weights)) return list[Core::CheckIndex(*index, list.size())];
    return list.empty() ? T() : list.front();
}

/// Shuffles by swapping twice as many random pairs as there are elements. Not every order is equally likely.
template <class Array>
void ArrayToRand(Array& array) {
    const auto count = static_cast<int>(std::size(array));
    for (std::size_t round = 0; round < 2 * std::size(array); ++round) {
        const auto first = std::begin(array) + RandInt(0, count);
        std::iter_swap(first, std::begin(array) + RandInt(0, count));
    }
}

/// Shuffles a typed or untyped list by moving twice as many random elements to the end as it has. Of equal elements
/// the first moves. Not every order is equally likely.
template <class T>
void ListToRand(std::vector<T>& list) {
    for (std::size_t round = 0; round < 2 * list.size(); ++round) {
        const auto drawn = list.begin() + RandInt(0, static_cast<int>(list.size()));
        T item = *drawn;
        list.erase(std::find(list.begin(), drawn, item));
        list.push_back(std::move(item));
    }
}

/// One of the enumerators that T has registered, each as likely as another; the default when it has none.
template <class T>
T RandEnum() {
    const auto& enumerators = Core::TypeOf<T>().Enumerators();
    if (enumerators.empty()) return T();
    return static_cast<T>(enumerators[RandInt(0, static_cast<int>(enumerators.size()))].number);
}

}  // namespace Tarn::Util::RandUtil

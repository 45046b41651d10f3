/*
 * Supplies random numbers, and values built from them, out of one shared generator. Rand creates
 * it on the first draw, SetRandSeed replaces it and ResetRandSeed empties it. Since the callers
 * share one sequence, adding, removing or reordering a draw in one function changes what later
 * calls get from the same seed. RandGuid alone takes its value from elsewhere.
 */
#include "foundation/util/rand_util.h"

#include <numeric>
#include <unordered_set>
#include <utility>

#include "platform/core/guid.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Tarn::Util::RandUtil {
namespace {

constexpr std::string_view Char = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kDigitCount = 10;
constexpr float kChannelMax = 255;

/// Empty until the first draw, so that it is seeded only after the loop has been handed its seed.
constinit std::optional<Core::Random> generator;

Core::Random& Rand() {
    if (!generator) generator.emplace(Core::Random::NextSeed());
    return *generator;
}

// Walks the running total and returns the first index whose total exceeds the draw. With weights
// 2, 0 and 3, draws 0 and 1 give index 0, and draws 2 to 4 give index 2. A weight of 0 leaves the
// total as it was, so it is not chosen.
template <class Total, class Weight>
std::optional<int> IndexReaching(Total draw, const std::vector<Weight>& weights) {
    Total total = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        total += weights[i];
        if (draw < total) return i;
    }
    return std::nullopt;
}

}  // namespace

void SetRandSeed(int seed) {
    // A negative seed wraps to a large unsigned number, so it stays distinct from the other int
    // seeds.
    generator.emplace(static_cast<std::uint64_t>(seed));
}

void ResetRandSeed() {
    generator.reset();
}

int RandInt(int min, int max) {
    return Rand().Range(min, max);
}

float RandFloat(float min, float max) {
    return Rand().Range(min, max);
}

float RandZeroToOne() {
    return static_cast<float>(Rand().NextDouble());
}

bool RandBool(float value) {
    // With a value of 0.25, about three draws in four are true; with 1 none is, because the draw
    // stays below 1.
    return Rand().NextDouble() > value;
}

Core::Bytes RandBytes(int length) {
    if (length < 0) throw Core::ArgumentRangeError("The number of random bytes is negative.");
    Core::Bytes bytes(length);
    // Spends one whole draw on each byte and keeps its lowest eight bits.
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Rand().NextBits());
    return bytes;
}

Core::DateTime RandDateTime(Core::DateTime minValue, Core::DateTime maxValue) {
    const auto span = static_cast<double>(maxValue - minValue);
    // Scales the distance in ticks and adds it to the start. With reversed bounds the distance is
    // negative, and the result still lies between the two.
    return Core::DateTime(minValue.Ticks() + static_cast<std::int64_t>(Rand().NextDouble() * span));
}

Core::DateTime RandDateTime() {
    return RandDateTime(Core::DateTime::Min(), Core::DateTime::Max());
}

// Braces evaluate left to right, which fixes the order of the draws.
Engine::Vector2 RandVector2(float min, float max) {
    return {RandFloat(min, max), RandFloat(min, max)};
}

Engine::Vector3 RandVector3(float min, float max) {
    return {RandFloat(min, max), RandFloat(min, max), RandFloat(min, max)};
}

Engine::Vector2 RandVector2(Engine::Vector2 from, Engine::Vector2 to) {
    return Engine::Lerp(from, to, RandZeroToOne());
}

Engine::Vector3 RandVector3(Engine::Vector3 from, Engine::Vector3 to) {
    return Engine::Lerp(from, to, RandZeroToOne());
}

Engine::Quaternion RandQuaternion(float min, float max) {
    return Engine::Quaternion::FromEuler(RandVector3(min, max));
}

Engine::Quaternion RandQuaternion(Engine::Quaternion from, Engine::Quaternion to) {
    // A quaternion and its negative are the same rotation; the one nearer to `from` gives the short way.
    const float side = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0 ? -1.0f : 1.0f;
    const Engine::Vector4 mix = Engine::Lerp(Engine::Vector4(from.x, from.y, from.z, from.w),
                                             Engine::Vector4(to.x, to.y, to.z, to.w) * side, RandZeroToOne());
    // A straight blend of two rotations is shorter than length one and has to be stretched back.
    // As the sign choice rules out a negative dot product, the blend of two unit quaternions keeps
    // a length of at least about 0.71.
    return Engine::Quaternion{mix.x, mix.y, mix.z, mix.w}.Normalized();
}

Engine::Color RandColor(float min, float max, float alpha) {
    const Engine::Vector3 rgb = RandVector3(min, max);
    return {rgb.x, rgb.y, rgb.z, alpha};
}

Engine::Color RandColor256(float min, float max, float alpha) {
    const Engine::Vector3 rgb = RandVector3(min, max) / kChannelMax;
    return {rgb.x, rgb.y, rgb.z, alpha / kChannelMax};
}

std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat) {
    if (max < min) throw Core::ArgumentError("The upper bound is below the lower bound.");
    // Counted in 64 bits, because the full int range holds 2^32 values, more than an int can
    // express. After the check above, the span is at least 1, so the remainder below does not
    // divide by zero.
    const std::int64_t span = std::int64_t{max} - min + 1;
    // Without repeats this also lets the loop end: asking for 5 different values from a span of 3
    // would draw forever.
    if (span < count) throw Core::ArgumentRangeError("The bounds span fewer values than were asked for.");

    std::vector<int> values;
    std::unordered_set<int> taken;
    while (std::ssize(values) < count) {
        // Not RandInt, whose excluded bound would overflow for the largest int.
        const auto value = static_cast<int>(min + static_cast<std::int64_t>(Rand().NextBits() % span));
        // A value already taken is thrown away and drawn again, so the number of draws varies and
        // grows as `count` nears the span.
        if (allowRepeat || taken.insert(value).second) values.push_back(value);
    }
    return values;
}

std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat) {
    return RandIntList(min, max, count, allowRepeat);
}

std::string RandNumString(int length) {
    std::string text;
    // The excluded bound of 10 keeps the index within the digits at the front of the table.
    for (int i = 0; i < length; ++i) text += Char[RandInt(0, kDigitCount)];
    return text;
}

std::string RandNumAndCharString(int length, bool randUpOrLow) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int index = RandInt(0, static_cast<int>(Char.size()));
        // The case draw happens only for a letter and only when mixed case is wanted, so the
        // number of draws depends on the characters chosen. Results 5 to 9 out of 0 to 9 give
        // upper case, an even chance.
        const bool upper = randUpOrLow && index >= kDigitCount && RandInt(0, 10) > 4;
        text += upper ? static_cast<char>(Char[index] - 'a' + 'A') : Char[index];
    }
    return text;
}

std::string RandGuid() {
    return Core::Guid::New().ToText();
}

std::string StringToRand(std::string_view str) {
    std::u32string characters;
    while (!str.empty()) characters += Core::Text::TakeCodePoint(str);
    // Shuffles whole code points, though a combining mark can still part from its base letter.
    ArrayToRand(characters);

    std::string text;
    for (char32_t character : characters) Core::Text::AppendCodePoint(text, character);
    return text;
}

std::optional<int> WeightedIndex(const std::vector<int>& weights) {
    // Summed in 64 bits so that a total beyond an int is noticed instead of overflowing. A
    // negative total passes the range check below and is refused by RandInt as reversed bounds.
    // For a total of 0 the draw is 0, which is below no running total, so nothing is returned.
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (!std::in_range<int>(sum)) throw Core::ArgumentRangeError("The sum of the weights does not fit an int.");
    return IndexReaching<std::int64_t>(RandInt(0, static_cast<int>(sum)), weights);
}

std::optional<int> WeightedIndex(const std::vector<float>& weights) {
    // In double, because a float draw can round up to the sum and so miss every weight.
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    // IndexReaching adds the weights as doubles in the same order, so its last total equals this
    // sum exactly.
    return IndexReaching(Rand().NextDouble() * sum, weights);
}

}  // namespace Tarn::Util::RandUtil

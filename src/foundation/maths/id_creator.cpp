/*
 * Packs a time unit, an instance number and a running index into one 64-bit id, from the high bits
 * to the low. Create moves to a new unit when the clock passes the stored one or the index runs
 * out, under a lock that guards both values.
 */
#include "foundation/maths/id_creator.h"

#include <algorithm>

#include "platform/core/date_time.h"
#include "platform/core/random.h"

namespace Tarn::Maths {
namespace {

// Leaves the sign bit out of the layout.
constexpr int kIdBits = 63;
constexpr int kInstanceBits = 10;
constexpr int kInstanceCount = 1 << kInstanceBits;
constexpr int kMaxIndexBits = 32;
constexpr std::int64_t kSecondsPerUnit = 1000;

std::int64_t LargestOf(int bits) {
    return (std::int64_t{1} << bits) - 1;
}

int RandomInstanceId() {
    // The generator is shared by all creators, which may be constructed on different threads.
    static std::mutex mutex;
    static Core::Random Rand;
    const std::lock_guard lock(mutex);
    return Rand.Range(0, kInstanceCount);
}

/// Whole time units since 1970 began in the local zone.
std::int64_t UnitsNow() {
    using Core::DateTime;
    const DateTime epoch = DateTime(1970, 1, 1, 0, 0, 0, Core::TimeKind::Local).ToUtc();
    return (DateTime::UtcNow() - epoch) / DateTime::kTicksPerSecond / kSecondsPerUnit;
}

}  // namespace

IdCreator::IdCreator(int instanceID, int indexBitLength, std::optional<std::int64_t> initTimestamp)
    : _instanceID(instanceID < 0 ? RandomInstanceId() : instanceID % kInstanceCount),
      _indexBitLength(std::clamp(indexBitLength, 1, kMaxIndexBits)),
      _tsMax(LargestOf(kIdBits - kInstanceBits - _indexBitLength)),
      _indexMax(LargestOf(_indexBitLength)),
      _timestamp(initTimestamp.value_or(0)) {}

IdCreator& IdCreator::Default() {
    static IdCreator _default;
    return _default;
}

std::int64_t IdCreator::Create() {
    const std::lock_guard lock(_lock);
    if (const std::int64_t now = UnitsNow() % _tsMax; now > _timestamp) {
        _timestamp = now;
        _index = 0;
    } else if (_index > _indexMax) {
        // The index is used up before the clock has moved on, so the next unit is taken early. The
        // stored unit can then run ahead of the clock, and counting continues there until the
        // clock passes it.
        ++_timestamp;
        _index = 0;
    }
    // With 12 index bits, unit 5, instance 3 and index 0 give 5 * 2^22 + 3 * 2^12 = 20983808.
    return _timestamp << (_indexBitLength + kInstanceBits) | _instanceID << _indexBitLength | _index++;
}

std::int64_t IdCreator::CurrentTimestamp() const {
    const std::lock_guard lock(_lock);
    return _timestamp;
}

}  // namespace Tarn::Maths

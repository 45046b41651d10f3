#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace Tarn::Maths {

/// Makes 64-bit ids that never repeat or decrease, also when the clock goes back. From the top, an id holds a time part
/// (units of 1000 seconds), a 10-bit instance id and an index, so generators with different instance ids never collide.
/// When a unit's indexes run out, the next unit is taken in advance. Safe on any thread.
class IdCreator final {
public:
    /// Keeps the low 10 bits of `instanceID`, or picks a random one for a negative value. `indexBitLength` is clamped
    /// to [1, 32]. Ids start in the time part `initTimestamp` if that is ahead of the clock.
    explicit IdCreator(int instanceID = -1, int indexBitLength = 16,
                       std::optional<std::int64_t> initTimestamp = std::nullopt);

    /// The shared generator, with a random instance id.
    static IdCreator& Default();

    std::int64_t Create();

    /// The time part of the latest id.
    std::int64_t CurrentTimestamp() const;

private:
    const std::int64_t _instanceID;
    const int _indexBitLength;
    const std::int64_t _tsMax;
    const std::int64_t _indexMax;
    mutable std::mutex _lock;
    std::int64_t _timestamp;
    std::int64_t _index = 0;
};

}  // namespace Tarn::Maths

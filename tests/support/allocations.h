#pragma once

#include <cstddef>

namespace Testing {

/// Counts the calls of `new` on this thread since it was made. Read it before any assertion, which may allocate.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t before_;
};

/// How far the process's peak of reserved memory has risen since it was made, in bytes. Unlike AllocationCounter it
/// sees what C libraries take with malloc, and memory that is reserved but never touched, which a system without
/// overcommit refuses all the same. It sees only a rise past the earlier peak, so make nothing large before it.
class ReservedPeak {
public:
    ReservedPeak();

    std::size_t Growth() const;

private:
    std::size_t before_;
};

}  // namespace Testing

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

}  // namespace Testing

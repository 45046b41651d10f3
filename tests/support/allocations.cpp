/*
 * Replaces the global `new` and `delete` so that allocations can be counted, and reads the peak of
 * address space from the kernel. Both measuring classes work alike: the constructor stores a
 * starting value, and the later reading subtracts it.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Being per thread, it needs no atomics and ignores other threads, so a counter must be read on
// the thread that made it.
thread_local std::size_t allocations = 0;

/// The kernel's VmPeak, the most address space that the process has ever held.
std::size_t PeakOfAddressSpace() {
    std::ifstream status("/proc/self/status");
    constexpr std::string_view kKey = "VmPeak:";
    constexpr std::size_t kKibibyte = 1024;
    for (std::string line; std::getline(status, line);) {
        // The conversion skips leading blanks and stops at the unit, so 123 kB gives 123 * 1024 =
        // 125952.
        if (line.starts_with(kKey)) return std::stoull(line.substr(kKey.size())) * kKibibyte;  // "VmPeak:  123 kB"
    }
    throw std::runtime_error("The kernel does not report the peak of address space");
}

}  // namespace

namespace Testing {

AllocationCounter::AllocationCounter() : before_(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - before_;
}

ReservedPeak::ReservedPeak() : before_(PeakOfAddressSpace()) {}

std::size_t ReservedPeak::Growth() const {
    return PeakOfAddressSpace() - before_;
}

}  // namespace Testing

// The whole family is replaced, or a sanitizer would see its own `new` paired with this `delete`.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing form would take for exhausted memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    // Passing through the nothrow form counts each request once, in one place.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* memory) noexcept {
    // Every form of `new` here takes its memory from malloc, so every `delete` must use free.
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

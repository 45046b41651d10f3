/*
 * Hands out memory by advancing a pointer through linked blocks, and frees them all when the arena
 * deletes itself. Allocate counts in made_ while Release subtracts from live_; Seal joins the two,
 * and whichever call reaches zero deletes.
 */
#include "data/json/token_arena.h"

#include <algorithm>
#include <new>

namespace Tarn::Data::Json {
namespace {

constexpr std::size_t kFirstBlockBytes = std::size_t(4) << 10;
constexpr std::size_t kLargestBlockBytes = std::size_t(1) << 20;

/// The block header keeps what follows it aligned for any token.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

}  // namespace

void* TokenArena::Allocate(std::size_t bytes, std::size_t alignment) {
    std::size_t padding = next_ ? (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment : 0;
    if (!next_ || static_cast<std::size_t>(end_ - next_) < padding + bytes) {
        // Blocks double from 4 KiB up to 1 MiB; a larger request gets a block of its own size.
        block_bytes_ = std::min(std::max(kFirstBlockBytes, block_bytes_ * 2), kLargestBlockBytes);
        const std::size_t size = std::max(block_bytes_, kHeaderBytes + bytes);
        auto* block = static_cast<Block*>(::operator new(size));
        block->previous = last_;
        last_ = block;
        next_ = reinterpret_cast<std::byte*>(block) + kHeaderBytes;
        end_ = reinterpret_cast<std::byte*>(block) + size;
        padding = 0;
    }
    std::byte* place = next_ + padding;
    next_ = place + bytes;
    ++made_;
    return place;
}

void TokenArena::Seal() noexcept {
    // With three tokens made and one freed, live_ goes from kParsing - 1 to 2.
    const std::int64_t change = made_ - kParsing;
    if (live_.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
}

TokenArena::~TokenArena() {
    while (last_) ::operator delete(std::exchange(last_, last_->previous));
}

}  // namespace Tarn::Data::Json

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
    const auto address = [](const std::byte* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    std::uintptr_t place = (address(next_) + alignment - 1) & ~(alignment - 1);
    if (!next_ || place + bytes > address(end_)) {
        block_bytes_ = std::min(std::max(kFirstBlockBytes, block_bytes_ * 2), kLargestBlockBytes);
        const std::size_t size = std::max(block_bytes_, kHeaderBytes + bytes);
        auto* block = static_cast<Block*>(::operator new(size));
        block->previous = last_;
        last_ = block;
        next_ = reinterpret_cast<std::byte*>(block) + kHeaderBytes;
        end_ = reinterpret_cast<std::byte*>(block) + size;
        place = address(next_);
    }
    next_ = reinterpret_cast<std::byte*>(place + bytes);
    ++made_;
    return reinterpret_cast<void*>(place);
}

void TokenArena::Seal() noexcept {
    const std::int64_t change = made_ - kParsing;
    if (live_.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
}

TokenArena::~TokenArena() {
    while (last_) ::operator delete(std::exchange(last_, last_->previous));
}

}  // namespace Tarn::Data::Json

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "data/json/j_ptr.h"

namespace Tarn::Data::Json {

/// The memory of the tokens of one parsed document. A parse makes its tokens one after the other, and they are usually
/// freed together, which the general heap does at a high cost per token. The arena hands out its blocks in order and
/// frees them all once the last of its tokens is gone, so a token that outlives its document keeps the whole arena.
///
/// Only the thread that parses allocates. Tokens may be freed on any thread.
class TokenArena {
public:
    TokenArena() = default;
    TokenArena(const TokenArena&) = delete;
    TokenArena& operator=(const TokenArena&) = delete;

    /// Room for one token of `bytes`, aligned to `alignment` (at most that of std::max_align_t).
    void* Allocate(std::size_t bytes, std::size_t alignment);

    /// Called once for every allocation when its token is freed. The last call frees the arena.
    void Release() noexcept {
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

    /// Ends the parse: from now on the arena lives as long as its tokens, and is freed at once if none is left.
    void Seal() noexcept;

private:
    struct Block {
        Block* previous;
    };

    ~TokenArena();

    /// Counts the live tokens once sealed. Until then it also carries kParsing, so that tokens freed during the parse
    /// cannot bring it to zero, and `made_` counts the allocations without an atomic operation each.
    static constexpr std::int64_t kParsing = std::int64_t(1) << 62;
    std::atomic<std::int64_t> live_{kParsing};
    std::int64_t made_ = 0;

    Block* last_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t block_bytes_ = 0;
};

/// Places what a shared pointer allocates (a token with its counts) in a TokenArena.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(TokenArena& arena) : arena_(&arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena_) {}

    T* allocate(std::size_t count) { return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) noexcept { arena_->Release(); }

    friend bool operator==(const ArenaAllocator& left, const ArenaAllocator& right) {
        return left.arena_ == right.arena_;
    }

private:
    template <class U>
    friend class ArenaAllocator;

    TokenArena* arena_;
};

/// Makes a token in `arena`, as New does on the heap.
template <class T, class... Args>
JPtr<T> NewIn(TokenArena& arena, Args&&... args) {
    return std::allocate_shared<T>(ArenaAllocator<T>(arena), std::forward<Args>(args)...);
}

}  // namespace Tarn::Data::Json

/*
 * Guards against slow growth in cost: frames in a settled scene must not allocate, and repeated
 * restarts must not pile up memory. Both tests let the game warm up first, so that buffers filled
 * once aren't counted.
 */
#include <malloc.h>

#include "game/hex_jump/hex_jump_fixture.h"
#include "game/shell/game_manager.h"
#include "support/allocations.h"
#include "support/screenshot.h"

namespace Testing {
namespace {

using UpkeepTest = HexJumpTest;

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and missing from the first figure, so both are added.
    return heap.uordblks + heap.hblkhd;
}

TEST_F(UpkeepTest, DrawnFramesAllocateNothingWhileNothingIsCreated) {
    Rehearse(7);
    for (const auto& [place, tile] : Round().hexGrid->grids.back())
        tile->GetComponent<Game::HexJump::Cell>()->Active = false;
    // Slow movement keeps the characters' code running without carrying them off their tiles.
    for (const auto& character : Round().characters) character->GetComponent<Runner>()->moveFactor = 0.01F;
    Play(3s);
    Screenshot::StartDrawing();
    Step(5);

    const AllocationCounter allocations;
    Step(20);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(UpkeepTest, MemoryStaysFlatOverTwoHundredRestarts) {
    if (HeapInUse() == 0) GTEST_SKIP() << "A sanitizer has replaced the heap";
    frameTime = 0.25;
    EnterFromTitle();
    // Each round gets as far as crumbling tiles. It stays undrawn, as the graphics driver has ups and downs of its own.
    const auto heapAfter = [&](int restarts) {
        for (int i = 0; i < restarts; ++i) {
            PlayToStart();
            Play(2s);
            Game::GameManager::Restart();
            // Gets the new round under way, so both readings are taken at the same point.
            Step();
        }
        return HeapInUse();
    };

    const std::size_t warm = heapAfter(20);
    const std::size_t after = heapAfter(200);
    std::printf("Heap in use: %zu KiB, then %zu KiB\n", warm / 1024, after / 1024);
    // 512 KiB over 200 restarts allows about 2.6 KiB for each.
    EXPECT_LT(after, warm + 512 * 1024);
}

}  // namespace
}  // namespace Testing

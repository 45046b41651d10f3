/*
 * Takes ids apart by bits to check their layout: local time in units of 1000 seconds on top, then
 * ten bits of instance, then a running index. Further tests use up the index of one unit and draw
 * ids from several threads at once.
 */
#include "foundation/maths/id_creator.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Tarn::Maths {
namespace {

TEST(IdCreator, PacksLocalTimeInstanceAndIndex) {
    // POSIX counts offsets westward, so EAST-8 means eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();
    auto units = [] { return (std::time(nullptr) + 8 * 3600) / 1000; };

    const std::int64_t before = units();
    const std::int64_t id = IdCreator(1029).Create();
    EXPECT_GE(id >> 26, before);
    EXPECT_LE(id >> 26, units() + 1);
    // Instance 1029 is cut to its ten lower bits, which leaves 5.
    EXPECT_EQ(id & 0x3FFFFFF, 5 << 16);
    EXPECT_EQ(IdCreator(5, 40).Create() >> 32 & 1023, 5);
}

TEST(IdCreator, CountsOnAheadOfTheClockAndBorrowsTheNextUnit) {
    constexpr std::int64_t kFuture = 1'000'000'000;
    // Zero index bits still leave one, so a unit holds two ids and the third moves on to the next
    // unit.
    IdCreator creator(0, 0, kFuture);
    EXPECT_EQ(creator.Create(), kFuture << 11);
    EXPECT_EQ(creator.Create(), (kFuture << 11) + 1);
    EXPECT_EQ(creator.Create(), (kFuture + 1) << 11);
    EXPECT_EQ(creator.CurrentTimestamp(), kFuture + 1);
}

TEST(IdCreator, IdsStayUniqueAcrossThreads) {
    // The 100,000 ids are more than the 65,536 that fit in one unit, so the threads also cross
    // into a borrowed one.
    constexpr int kEach = 25'000;
    std::vector<std::vector<std::int64_t>> made(4);
    std::vector<std::thread> threads;
    for (auto& ids : made) {
        threads.emplace_back([&ids] {
            for (int i = 0; i < kEach; ++i) ids.push_back(IdCreator::Default().Create());
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::set<std::int64_t> all;
    for (const auto& ids : made) {
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        all.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(all.size(), made.size() * kEach);
}

}  // namespace
}  // namespace Tarn::Maths

/*
 * Pins down how SimpleList treats bad indexes, the slots behind its elements, growth, and null or
 * mistyped values. Several tests concern enumerators, which the list lends from a fixed pool and
 * which must be given back, also when a loop is left early.
 */
#include "data/collections/simple_list.h"

#include <array>
#include <string>

#include <gmock/gmock.h>

#include "support/allocations.h"
#include "support/log_capture.h"

namespace Tarn::Data {
namespace {

using testing::ElementsAre;

// Fills an empty list through AddRange, so the capacities checked below are the result of the
// list's own growth.
template <class T>
SimpleList<T> ListOf(std::initializer_list<T> elements) {
    SimpleList<T> list;
    list.AddRange(elements);
    return list;
}

TEST(SimpleList, InsertsAndRemovesForgivingBadIndexes) {
    auto list = ListOf({1, 2, 1});
    EXPECT_FALSE(list.Insert(-1, 9));
    // An index past the end appends, while a negative one is refused. The steps give 1, 2, 1, 4,
    // then 1, 5, 2, 1, 4; RemoveAt(5) is just past the end and changes nothing.
    EXPECT_TRUE(list.Insert(100, 4));
    EXPECT_TRUE(list.Insert(1, 5));
    list.RemoveAt(5);
    EXPECT_THAT(list.ToArray(), ElementsAre(1, 5, 2, 1, 4));
    EXPECT_EQ(list.LastIndexOf(1), 3);
    EXPECT_EQ(list.LastIndexOf(9), -1);
    EXPECT_THROW(list[5], Core::IndexError);

    // Removes the first 1 only, leaving 5, 2, 1, 4. Index 4 is then past the end, hence -1, and
    // removing from 1 takes three elements and leaves the 5.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(list.RemoveAllFrom(4), -1);
    EXPECT_EQ(list.RemoveAllFrom(1), 3);
    EXPECT_EQ(list.RemoveEnd(), 5);
    // An empty list answers with a default value instead of throwing.
    EXPECT_EQ(list.RemoveEnd(), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(SimpleList, OnlyRemoveAtLeavesItsOldSlotFilled) {
    auto list = ListOf<std::string>({"a", "b"});
    list.RemoveAt(0);
    // "b" has moved to slot 0, and slot 1 still holds its old copy. FindAll stops at the count, so
    // it finds just one.
    EXPECT_THAT(list.GetAllItems().first(3), ElementsAre("b", "b", ""));
    EXPECT_EQ(list.FindAll([](const std::string& text) { return text == "b"; }).Count(), 1);
    list.Clear();
    // Clear resets only the slots in use, here slot 0, so the leftover in slot 1 stays.
    EXPECT_THAT(list.GetAllItems().first(2), ElementsAre("", "b"));
    EXPECT_EQ(list.Find([](const std::string&) { return true; }), "");
}

TEST(SimpleList, AddingItselfDoublesItAcrossAGrowth) {
    auto list = ListOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(list.Capacity(), 10);
    // Twelve elements do not fit in ten slots, so the list must grow while it is its own source,
    // and must add only the six it had at the start.
    list.AddRange(list);
    EXPECT_THAT(list.ToArray(), ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.Capacity(), 20);
}

TEST(SimpleList, SortsAndCopiesOnlyItsElements) {
    auto list = ListOf({3, 1, 2});
    // This comparison contradicts itself. Sort has to survive it without losing an element, which
    // the next sort brings to light.
    list.Sort([](int, int) { return -1; });
    list.Sort([](int a, int b) { return a - b; });
    EXPECT_THROW(list.Sort(nullptr), Core::ArgumentNullError);

    std::array<int, 4> array{};
    // Three elements from index 2 would need five places, and the array has four.
    EXPECT_THROW(list.CopyTo(array, 2), Core::ArgumentError);
    list.CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(0, 1, 2, 3));
}

TEST(SimpleList, WalkingAllocatesNothingAndLeavingEarlyFreesTheEnumerator) {
    const auto list = ListOf({1, 2, 3});
    int sum = 0;
    // Starts after the list is built, so only the walks are counted.
    const Testing::AllocationCounter allocations;
    for (int round = 0; round < 10; ++round) {
        for (const int outer : list) {
            for (const int inner : list) sum += outer * inner;
            // Leaves with the outer enumerator unfinished; if that were not given back, the rounds
            // would use up the pool. Each round adds 1 * 6 + 2 * 6 = 18, so ten make 180.
            if (outer == 2) break;
        }
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(sum, 180);
}

TEST(SimpleList, AWalkSeesChangesMadeDuringIt) {
    auto list = ListOf<std::string>({"a"});
    for (const std::string& text : list) {
        // Each pass adds a string one longer, until `text` has 12 characters: lengths 1 to 12,
        // twelve elements. Contains reads `text` after Add, so it has to stay valid through any
        // growth.
        if (text.size() < 12) list.Add(text + "a");
        EXPECT_TRUE(list.Contains(text));
    }
    EXPECT_EQ(list.Count(), 12);
}

TEST(SimpleList, ThePoolRunsOutAndReusesWhatIsGivenBack) {
    // Asking for 2 still gives five slots; asking for 8 gives eight.
    for (const auto& [asked, slots] : {std::pair(2, 5), std::pair(8, 8)}) {
        Testing::LogCapture log;
        const SimpleList<int> list(asked);
        std::vector<SimpleEnumerator<int>*> taken;
        taken.reserve(slots);
        EXPECT_EQ(list.MayIdleIndex(), 0);
        for (int i = 0; i < slots; ++i) {
            taken.push_back(&list.GetEnumerator());
            // The index moves to the slot after the one just taken, and is back at 0 once the last
            // is gone.
            EXPECT_EQ(list.MayIdleIndex(), (i + 1) % slots);
        }
        EXPECT_THROW(list.GetEnumerator(), Core::IndexError);
        EXPECT_THAT(log.TakeErrors(), ElementsAre("use too much enumerators"));
        EXPECT_EQ(list.MayIdleIndex(), 0);

        taken[0]->Dispose();
        taken[3]->Dispose();
        // Giving one back points the search at that slot, so the latest one returned is the first
        // to be lent again.
        EXPECT_EQ(list.MayIdleIndex(), 3);
        EXPECT_EQ(&list.GetEnumerator(), taken[3]);
        EXPECT_EQ(list.MayIdleIndex(), 4);
        // From slot 4 the search wraps round to slot 0, yet the next one starts only one past this one's start.
        EXPECT_EQ(&list.GetEnumerator(), taken[0]);
        // The search began at 4, so the next begins at 5: slot 0 in a pool of five, slot 5 in a
        // pool of eight.
        EXPECT_EQ(list.MayIdleIndex(), 5 % slots);
    }
}

TEST(SimpleList, AnEnumeratorStaysEndedUntilReset) {
    auto list = ListOf({7});
    SimpleEnumerator<int>& walk = list.GetEnumerator();
    EXPECT_THROW(walk.CurrentBoxed(), Core::InvalidOperationError);
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());
    // The new element lies just where the walk stopped, yet only Reset lets it go on, and then
    // from the start.
    list.Add(8);
    EXPECT_FALSE(walk.MoveNext());
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.CurrentBoxed(), Core::Value(7));
    // An enumerator made on its own has no list to walk.
    EXPECT_THROW(SimpleEnumerator<int>().MoveNext(), Core::InvalidOperationError);
}

TEST(SimpleList, TheUntypedFaceChecksTypes) {
    auto list = ListOf({1});
    UntypedList& untyped = list;
    EXPECT_THROW(untyped.AddBoxed("x"), ArrayTypeMismatchError);
    // Insert refuses null for an int list, whereas AddBoxed below accepts it and stores 0.
    EXPECT_THROW(untyped.InsertBoxed(0, nullptr), ArrayTypeMismatchError);
    EXPECT_THROW(untyped.SetBoxed(0, 1.0), Core::InvalidCastError);
    EXPECT_FALSE(untyped.ContainsBoxed(1.0));

    EXPECT_EQ(untyped.AddBoxed(nullptr), 1);
    untyped.InsertBoxed(0, 5);
    // Removes by value, not by index: 5, 1, 0 becomes 5, 0.
    untyped.RemoveBoxed(1);
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 0));
}

}  // namespace
}  // namespace Tarn::Data

/*
 * Checks helpers for lists, arrays, sequences and dictionaries, mostly at their edges: empty or
 * null collections, missing values, repeated keys and empty callbacks. Lookups tend to answer a
 * miss with a default value, while wrong positions and repeated keys throw. Many expectations
 * share one list within a test, so where a helper changes it, the later lines build on the result.
 */
#include <cmath>
#include <limits>
#include <list>
#include <map>

#include <gmock/gmock.h>

#include "foundation/util/array_extension.h"
#include "foundation/util/array_list_extension.h"
#include "foundation/util/idictionary_extension.h"
#include "foundation/util/ilist_extension.h"
#include "foundation/util/ilist_float_extension.h"

namespace Tarn::Util {
namespace {

using namespace testing;
using Ints = std::vector<int>;
using Letters = std::vector<char>;

bool IsEven(int number) {
    return number % 2 == 0;
}

/// The letters of `text` after `change` has worked on them as a list.
template <class Change>
std::string Changed(const std::string& text, Change change) {
    Letters list(text.begin(), text.end());
    change(list);
    return {list.begin(), list.end()};
}

TEST(IListExtension, LookupsFallBackToTheDefault) {
    using namespace IListExtension;
    const Ints list = {1, 2, 3, 4};
    EXPECT_EQ(Last(list), 4);
    EXPECT_EQ(Last(Ints()), 0);
    // Asking for more than there is gives the whole list, and a negative count gives nothing.
    EXPECT_EQ(First(list, 9), list);
    EXPECT_THAT(First(list, -1), IsEmpty());
    // The last elements come in order from the end backwards.
    EXPECT_THAT(Last(list, 2), ElementsAre(4, 3));
    EXPECT_THAT((Ints{Before(list, 3), Before(list, 1), Before(list, 9)}), ElementsAre(2, 0, 0));
    // A value that is not in the list gives the first element, as though its position were -1 and
    // the next one 0. The last value has nothing after it and gives the default.
    EXPECT_THAT((Ints{After(list, 1), After(list, 4), After(list, 9)}), ElementsAre(2, 0, 1));
    EXPECT_THAT((Ints{TryGetValue(list, 3), TryGetValue(list, 9), Find(list, IsEven)}), ElementsAre(3, 0, 2));
    EXPECT_THAT(FindAll(list, IsEven), ElementsAre(2, 4));
    EXPECT_THROW(Find(list, std::function<bool(int)>()), Core::NullReferenceError);

    // A null list behaves like an empty one, whereas the empty callback above throws.
    Ints* absent = nullptr;
    EXPECT_EQ(First(absent) + Last(absent), 0);
    EXPECT_FALSE(First(absent, 1) || Last(absent, 1) || MoveUp(absent, 1) || MoveDown(absent, 1));
    EXPECT_TRUE(ToDictionary(absent, IsEven).empty());
}

TEST(IListExtension, GetAndRemoveTakesOnlyWhatWasAskedFor) {
    using IListExtension::GetAndRemove;
    std::vector<float> list = {5, 0, 7, 5};
    // A float argument is looked up as a value and an int as a position. The 0 returned for a miss
    // is the default, and the real 0 in the list must stay.
    EXPECT_EQ(GetAndRemove(list, 9.0f), 0);
    EXPECT_EQ(GetAndRemove(list, 4), 0);
    EXPECT_THROW(GetAndRemove(list, -1), Core::IndexError);
    EXPECT_EQ(GetAndRemove(list, 3), 5);
    EXPECT_THAT(list, ElementsAre(5, 0, 7));
    // The argument refers to an element of the list itself, so its value has to survive the
    // removal.
    EXPECT_EQ(GetAndRemove(list, list[0]), 5);
    EXPECT_THAT(list, ElementsAre(0, 7));
}

TEST(IListExtension, RandomPicksOfSeveralCountValuesOrPositions) {
    using IListExtension::Random;
    // Picking as many as the list holds makes the outcome certain apart from its order. Without
    // the flag equal values count once, so 3 picks give 2 results. With it each position counts.
    EXPECT_THAT(Random(Ints{1, 1, 2}, 3), UnorderedElementsAre(1, 2));
    EXPECT_THAT(Random(Ints{1, 1, 2}, 3, true), UnorderedElementsAre(1, 1, 2));
    EXPECT_THAT(Random(Ints{1}, -1), IsEmpty());
    EXPECT_THROW(Random(Ints(), 0, true), Core::ArgumentError);
    // The count is checked against the number of elements, so 2 from a list of 1 throws.
    EXPECT_THAT([] { Random(Ints{1}, 2); }, ThrowsMessage<Core::Exception>(StartsWith("500\t内部错误\t")));
}

TEST(IListExtension, MovesThatWouldLeaveTheListAreRefused) {
    using namespace IListExtension;
    Ints list = {1, 2, 3};
    // In turn: 1 is already first, 2 would land on position 3 behind the end, 9 is not in the
    // list, and a negative distance is not accepted.
    EXPECT_FALSE(MoveUp(list, 1) || MoveDown(list, 2, 2) || MoveDown(list, 9) || MoveUp(list, 2, -1));
    EXPECT_TRUE(MoveDown(list, list[0]));
    EXPECT_THAT(list, ElementsAre(2, 1, 3));
    EXPECT_TRUE(MoveUp(list, 3, 2));
    // The element is taken out and put in at the front, so 2 and 1 shift down by one. Swapping 3
    // with 2 would give 3, 1, 2.
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
}

TEST(IListExtension, RemovesRepeats) {
    using namespace IListExtension;
    // The flag decides whether one element of the run at that end stays. A single element is no
    // run, so ABBA keeps both ends even without the flag, while AA then loses everything.
    const struct {
        const char* list;
        bool persistOne;
        const char* fromStart;
        const char* fromEnd;
    } cases[] = {
        {"AAABAA", true, "ABAA", "AAABA"},
        {"AAABAA", false, "BAA", "AAAB"},
        {"ABBA", false, "ABBA", "ABBA"},
        {"AA", true, "A", "A"},
        {"AA", false, "", ""},
        {"", true, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Changed(c.list, [&](Letters& list) { RemoveStartRepeat(list, c.persistOne); }), c.fromStart);
        EXPECT_EQ(Changed(c.list, [&](Letters& list) { RemoveEndRepeat(list, c.persistOne); }), c.fromEnd);
    }
    std::vector<std::shared_ptr<int>> nulls(2);
    // Null pointers are not treated as equal elements here, so both stay. Each call returns the
    // list, which lets them be chained.
    EXPECT_THAT(RemoveEndRepeat(RemoveStartRepeat(nulls)), SizeIs(2));
    // The first of each value stays in its place.
    EXPECT_EQ(Changed("BABCA", Distinct<char>), "BAC");
    // The keys of 1 and 3 are both false, and a second entry under one key is refused.
    EXPECT_THROW(ToDictionary(Ints{1, 2, 3}, IsEven), Core::ArgumentError);
}

TEST(ArrayListExtension, UnboxesItsPicks) {
    using namespace ArrayListExtension;
    const ArrayList list = {nullptr, 5, "end"};
    EXPECT_TRUE(First(list).IsNull());
    // Unboxing a null gives the default of the type, but a value of another type throws, as the
    // text does below.
    EXPECT_EQ(First<int>(list), 0);
    EXPECT_EQ(IListExtension::First<int>(list), 0);
    EXPECT_EQ(IListExtension::Last<std::string>(list), "end");
    EXPECT_THROW(Last<int>(list), Core::InvalidCastError);
    EXPECT_TRUE(Last(nullptr).IsNull() && Random(ArrayList()).IsNull());

    // With three equal elements neither the shuffle nor the random pick can change the result.
    ArrayList sevens(3, 7);
    EXPECT_EQ(Random<int>(RandSort(sevens)), 7);
}

TEST(ArrayExtension, SearchesSwapsAndSorts) {
    using namespace ArrayExtension;
    int array[] = {3, 8, 1, 6, 5};
    EXPECT_EQ(First(array, IsEven), 8);
    EXPECT_EQ(Last(array, IsEven), 6);
    EXPECT_THAT(Find(array, IsEven), ElementsAre(8, 6));
    EXPECT_TRUE(ArrayExtension::Contains(array, 5));
    // The array does hold a null pointer, yet searching for null finds nothing.
    EXPECT_FALSE(ArrayExtension::Contains(std::vector<int*>(1), nullptr));

    // The comparer sorts downwards to 8, 6, 5, 3, 1. The swap then exchanges the two ends, and the
    // two calls that throw leave the array as it is.
    Sort(array, [](int a, int b) { return b - a; });
    SwitchPos(array, 0, 4);
    EXPECT_THROW(SwitchPos(array, 0, 5), Core::IndexError);
    EXPECT_THROW(Sort(array, std::function<int(int, int)>()), Core::ArgumentNullError);
    EXPECT_THAT(array, ElementsAre(1, 6, 5, 3, 8));
}

TEST(IEnumerableExtenssion, WalksAnySequence) {
    namespace Sequence = Extension::IEnumerableExtenssion;
    std::list<int> numbers = {1, 2, 3};
    // The action gets a reference, so the even 2 becomes 20 in the list itself. An empty action,
    // as in the next call, is passed over.
    Sequence::ForEach(numbers, IsEven, [](int& number) { number *= 10; });
    Sequence::ForEach(numbers, std::function<void(int)>());
    EXPECT_THAT(Sequence::ToList(numbers), ElementsAre(1, 20, 3));
    EXPECT_THAT(Sequence::ToArray(numbers, [](int n) { return std::to_string(n); }), ElementsAre("1", "20", "3"));
    // The answer is the first matching element, not a yes or no.
    EXPECT_EQ(Sequence::Has(numbers, IsEven), 20);
    EXPECT_TRUE(Sequence::IsNotEmpty(&numbers));
    EXPECT_TRUE(Sequence::IsEmpty(static_cast<Ints*>(nullptr)) && Sequence::IsEmpty(Ints()));
}

TEST(IListFloatExtension, ExtremesPassOverNotANumber) {
    // Comparisons with NaN are false, so one taken as the starting value would never be replaced.
    // Hence it stands first here as well as last.
    const float list[] = {NAN, -5, -2, NAN};
    EXPECT_EQ(IListFloatExtension::Max(list), -2);
    EXPECT_EQ(IListFloatExtension::Min(list), -5);
    // An empty list gives the value that the search starts from, the opposite end of the float
    // range.
    EXPECT_EQ(IListFloatExtension::Max({}), std::numeric_limits<float>::lowest());
    EXPECT_EQ(IListFloatExtension::Min({}), std::numeric_limits<float>::max());
}

TEST(IDictionaryExtension, AddsReplaceOnlyWhenTold) {
    using namespace IDictionaryExtension;
    Core::OrderedMap<std::string, int> map;
    Add(map, {"b", 1});
    EXPECT_THROW(Add(map, {"b", 2}), Core::ArgumentError);
    EXPECT_FALSE(TryAdd(map, "b", 3));
    EXPECT_EQ(GetOrAdd(map, "a", 4), 4);
    // The key exists now, so the 5 is dropped and the stored 4 comes back.
    EXPECT_EQ(GetOrAdd(map, "a", 5), 4);
    // The map keeps the order of insertion, so b stays ahead of a. Without replacing, b keeps its
    // 1 and c alone is added. Replacing in the next call changes the value but not the place.
    EXPECT_THAT(AddRange(map, {{"b", 6}, {"c", 7}}, false), ElementsAre(Pair("b", 1), Pair("a", 4), Pair("c", 7)));
    EXPECT_THAT(AddRange(map, std::map<std::string, int>{{"b", 8}}, true),
                ElementsAre(Pair("b", 8), Pair("a", 4), Pair("c", 7)));
}

TEST(IDictionaryExtension, UntypedLookupsGiveTheDefaultForANullKeyOnly) {
    using namespace IDictionaryExtension;
    Core::OrderedMap<Core::Value, Core::Value> map = {{"null", nullptr}, {2, "two"}};
    // Keys match by type as well as by value, so neither the text 2 nor the long 2 finds the int
    // 2. Such a miss gives null, and the 9 is returned for the null key alone.
    const std::pair<Core::Value, Core::Value> lookups[] = {
        {2, "two"}, {nullptr, 9}, {"null", nullptr}, {"missing", nullptr}, {"2", nullptr}, {2L, nullptr},
    };
    for (std::size_t i = 0; i < std::size(lookups); ++i) {
        EXPECT_EQ(GetValue(map, lookups[i].first, 9), lookups[i].second) << "lookup " << i;
    }
    EXPECT_EQ(GetValue(std::map<std::string, int>(), "missing", 9), 9) << "A typed one gives it for a missing key too";
    // A stored null counts as present, so it is returned and no entry is added, which the size
    // confirms.
    EXPECT_TRUE(GetOrAdd(map, "null", 9).IsNull());
    EXPECT_EQ(map.size(), 2u);
}

TEST(IDictionaryExtension, CallbacksTakeAKeyAndAValueOrAnEntry) {
    using namespace IDictionaryExtension;
    std::map<int, int> map = {{1, 10}, {2, 20}, {4, 40}};
    auto evenKey = [](int key, int) { return IsEven(key); };
    // The test takes key and value while the action takes the entry by reference, so 20 and 40
    // grow by one in the map.
    ForEach(map, evenKey, [](auto& entry) { ++entry.second; });
    EXPECT_THAT(Find(map, evenKey), Optional(Pair(2, 21)));
    EXPECT_THAT(FindAll(map, evenKey), Optional(ElementsAre(Pair(2, 21), Pair(4, 41))));
    // The entry with key 1 was skipped above and still holds 10, so no value is 11.
    EXPECT_FALSE(Find(map, [](const auto& entry) { return entry.second == 11; }));

    const std::function<bool(int, int)> absent;
    ForEach(map, absent);
    // With an empty callback the searches give no result at all, not an empty one, and ForEach
    // does nothing.
    EXPECT_FALSE(Find(map, absent) || FindAll(map, absent));
}

}  // namespace
}  // namespace Tarn::Util

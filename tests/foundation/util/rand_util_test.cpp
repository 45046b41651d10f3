#include "foundation/util/rand_util.h"

#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "foundation/util/idictionary_extension.h"
#include "foundation/util/ilist_extension.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Tarn::Util {
namespace {

using namespace RandUtil;
using namespace testing;

enum class Coin { Heads = 3, Tails = 8 };

void Describe(Core::TypeBuilder<Coin>& type) {
    type.Enumerators({{"Heads", Coin::Heads}, {"Tails", Coin::Tails}});
}

/// Draws through every helper that shares the generator.
std::vector<int> SomePicks() {
    std::vector<int> list = RandIntList(0, 999, 50);
    IListExtension::RandSort(list);
    std::vector<int> picks = IListExtension::Random(list, 10);
    picks.push_back(IListExtension::Random(list));
    picks.push_back(IDictionaryExtension::Random(IListExtension::ToDictionary(list, [](int n) { return n; })));
    return picks;
}

/// How often each result comes up in 6000 draws.
template <class Draw>
auto Tally(Draw draw) {
    SetRandSeed(1);
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[draw()];
    return counts;
}

auto About(int count) {
    return AllOf(Gt(count - 150), Lt(count + 150));
}

TEST(RandUtil, ReseedingReplaysListPicks) {
    SetRandSeed(42);
    const std::vector<int> picks = SomePicks();
    EXPECT_NE(SomePicks(), picks);

    SetRandSeed(42);
    IListExtension::Random(std::vector<int>());
    IDictionaryExtension::Random(std::map<int, int>());
    EXPECT_EQ(SomePicks(), picks) << "picks from empty collections draw nothing";
}

TEST(RandUtil, UnseededDrawsFollowTheEnginesSeed) {
    auto picksAfter = [](std::uint64_t seed) {
        ResetRandSeed();
        Core::Random::Reseed(seed);
        return SomePicks();
    };
    EXPECT_EQ(picksAfter(7), picksAfter(7));
    EXPECT_NE(picksAfter(7), picksAfter(8));
}

TEST(RandUtil, DrawsCoverTheirRangesEvenly) {
    EXPECT_THAT(Tally([] { return RandInt(-1, 1); }), ElementsAre(Pair(-1, About(3000)), Pair(0, About(3000))));
    EXPECT_THAT(Tally([] { return RandBool(0.9f); }), ElementsAre(Pair(false, About(5400)), Pair(true, About(600))));
    EXPECT_THAT(Tally([] {
                    return IListExtension::Random(std::vector{1, 2, 2, 3}, 3);
                }),
                AllOf(SizeIs(6), Each(Pair(_, About(1000)))));
    EXPECT_THAT(Tally([] { return RandNumString(1); }), SizeIs(10));
    EXPECT_THAT(Tally([] { return RandNumAndCharString(1, false); }), SizeIs(36));
    EXPECT_THAT(Tally([] { return RandNumAndCharString(1, true); }), SizeIs(62));
    EXPECT_THAT(Tally([] { return RandBytes(2).at(1); }), SizeIs(256));
    EXPECT_THAT(Tally([] {
                    return RandDateTime({2020, 1, 1}, {2020, 1, 3}).Day();
                }),
                ElementsAre(Pair(1, About(3000)), Pair(2, About(3000))));
    EXPECT_THAT(Tally(RandEnum<Coin>), ElementsAre(Pair(Coin::Heads, About(3000)), Pair(Coin::Tails, About(3000))));
    EXPECT_EQ(RandInt(5, 5), 5);
    EXPECT_THROW(RandInt(3, 2), Core::ArgumentRangeError);
}

TEST(RandUtil, ShapesStayWithinTheirBounds) {
    using Engine::Quaternion;
    SetRandSeed(5);
    const Quaternion from = Quaternion::FromAxisAngle({0, 1, 0}, 10);
    const Quaternion to = Quaternion::FromAxisAngle({0, 1, 0}, 350);
    for (int i = 0; i < 100; ++i) {
        const Engine::Vector3 anywhere = RandVector3();
        ASSERT_TRUE(std::isfinite(anywhere.x) && std::isfinite(anywhere.z) && anywhere.x != anywhere.y);
        const Engine::Vector2 onSegment = RandVector2({1, 2}, {2, 4});
        ASSERT_THAT(onSegment.x, AllOf(Ge(1), Le(2), FloatEq(onSegment.y / 2)));
        ASSERT_LT(Angle(RandQuaternion(from, to), Quaternion()), 10.1f);
        const Engine::Color color = RandColor256(51, 102);
        ASSERT_THAT((std::vector{color.r, color.g, color.b}), Each(FloatNear(0.3f, 0.1f)));
        ASSERT_FLOAT_EQ(color.a, 256.0f / 255);
    }
}

TEST(RandUtil, IntegerListsIncludeBothBounds) {
    EXPECT_THAT(RandIntList(1, 3, 3), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(RandIntArray(INT_MAX - 1, INT_MAX, 2), UnorderedElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_THAT(RandIntList(INT_MIN, INT_MAX, 2), SizeIs(2));
    EXPECT_THAT(Tally([] { return RandIntList(0, 1, 2, true); }), SizeIs(4));
    EXPECT_THROW(RandIntList(1, 3, 4, true), Core::ArgumentRangeError);
    EXPECT_THROW(RandIntList(3, 1, 0), Core::ArgumentError);
}

TEST(RandUtil, WeightsDecideThePick) {
    const std::vector<char> list = {'a', 'b', 'c'};
    const auto oneToFive = ElementsAre(Pair('b', About(1000)), Pair('c', About(5000)));
    EXPECT_THAT(Tally([&] { return IListExtension::Random(list, {0, 1, 5}); }), oneToFive);
    EXPECT_THAT(Tally([&] { return Random(list, std::vector{0.0f, 0.1f, 0.5f}); }), oneToFive);
    EXPECT_EQ(Random(list, {0, 0, 0}), 'a');
    EXPECT_EQ(Random(std::vector<char>(), {}), 0);
    EXPECT_THROW(Random(list, {0, 0, 0, 1}), Core::IndexError);
    EXPECT_THROW(Random(list, {1, -2}), Core::ArgumentRangeError);
    EXPECT_THROW(Random(list, {INT_MAX, INT_MAX, 3}), Core::ArgumentRangeError);
}

TEST(RandUtil, ShufflesReorderAndLoseNothing) {
    SetRandSeed(3);
    const std::vector<int> ordered = {1, 1, 2, 3, 4, 5, 6, 7, 7, 8};
    for (auto shuffle : {ArrayToRand<std::vector<int>>, ListToRand<int>}) {
        std::vector<int> shuffled = ordered;
        shuffle(shuffled);
        EXPECT_NE(shuffled, ordered);
        EXPECT_THAT(shuffled, UnorderedElementsAreArray(ordered));
    }
    const std::string text = StringToRand("a一b二c三");
    EXPECT_NE(text, "a一b二c三");
    EXPECT_THAT(Core::Text::ToUtf16(text), UnorderedElementsAreArray(std::u16string(u"a一b二c三")));
}

}  // namespace
}  // namespace Tarn::Util

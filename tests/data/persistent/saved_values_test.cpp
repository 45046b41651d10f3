/*
 * Exercises values that write themselves to SaveData on each change: numbers, text and flags bound
 * to a key, and a dictionary stored as JSON. Stored reads the key directly, so a test can compare
 * the object with what was saved. Change callbacks belong to the key and not to the object, while
 * the cached value belongs to the object.
 */
#include "data/persistent/saved_values.h"

#include <limits>

#include "data/persistent/s_dictionary.h"
#include "support/engine_test.h"

namespace Tarn::Data::Persistent {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SavedValuesTest : public Testing::EngineTest {
protected:
    static std::string Stored(const std::string& key) { return SaveData::GetValue<std::string>(key); }
};

TEST_F(SavedValuesTest, EveryOperatorChangesTheNumberInPlaceAndRaisesTheCallbackOnce) {
    std::vector<int> raised;
    // The callback can be added before an object for the key exists. Storing the default 10 does
    // not raise it.
    sInt::GetCallback("coins").Add([&](int value) { raised.push_back(value); });
    sInt coins("coins", 10);
    EXPECT_EQ(coins.Value(), 10);
    EXPECT_EQ(Stored("coins"), "10");

    EXPECT_EQ(&(coins + 5), &coins);
    coins * 2 - 1;
    // 29 / -2 is cut towards zero to -14. Setting an equal value still raises the callback, but
    // the division by zero throws before it does.
    coins /= -2;
    coins++;
    coins.SetValue(coins);
    EXPECT_THROW(coins / 0, Core::DivideByZeroError);

    EXPECT_THAT(raised, ElementsAre(15, 30, 29, -14, -13, -13));
    EXPECT_EQ(Stored("coins"), "-13");
}

TEST_F(SavedValuesTest, IntegersWrapAndFloatsReadBackWhatTheStoreKeeps) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    sInt score("score", kLowest);
    EXPECT_EQ((score / -1).Value(), kLowest);
    EXPECT_EQ((--score).Value(), std::numeric_limits<int>::max());

    sFloat volume("volume", 0.1F);
    EXPECT_EQ((volume + 1.0F / 3).Value(), 0.4333333F);
    // The sum was stored as 0.4333333, so doubling gives 0.8666666; the unrounded sum would give
    // 0.8666667.
    EXPECT_EQ((volume * 2).ToString(), "0.8666666");
}

TEST_F(SavedValuesTest, ObjectsOfOneKeyShareTheCallbackButNotTheCache) {
    sString first("name", "old");
    sString second("name");
    EXPECT_EQ(first.Value(), "old");
    EXPECT_EQ(second.Value(), "old");
    std::string seen;
    second.OnChangeValue().Add([&](const std::string& text) { seen += text + first.Value(); });

    first.SetValue("new");

    // The callback already sees the new value in `first`, so the cache is updated before the
    // callback is raised.
    EXPECT_EQ(seen, "newnew");
    EXPECT_EQ(second.Value(), "old");
    // The object made last takes over the entry of its key.
    EXPECT_EQ(sString::ParamDic().at("name").Get(), &second);
}

TEST_F(SavedValuesTest, EqualityIsByValueWithinOneType) {
    const sBool music("music");
    EXPECT_TRUE(music == sBool("sound"));
    EXPECT_TRUE(music != sBool("haptics", true));
    EXPECT_TRUE(music.Equals(false));
    EXPECT_FALSE(music.Equals(sInt("zero")));
    EXPECT_TRUE(sInt("zero").Equals(sInt("nought")));
    EXPECT_TRUE(sInt("zero") == 0);
    EXPECT_TRUE(sString("name", "Ada").Equals("Ada"));
}

TEST_F(SavedValuesTest, ADictionarySavesAfterEveryChangeAndLoadsEveryKeyBack) {
    using Bests = sDictionary<std::string, double>;
    Bests bests = Bests::Load("bests");
    bests.Add("Count", 0.1);
    bests.Add({"gone", 1});
    bests.Set("Key", 2);
    EXPECT_TRUE(bests.Remove("gone"));
    EXPECT_EQ(Stored("bests"), R"({"Count":0.1,"Key":2.0})");

    const Bests loaded = Bests::Load("bests");
    EXPECT_EQ(loaded.Key(), "bests");
    EXPECT_THAT(std::vector(loaded.begin(), loaded.end()), ElementsAre(Pair("Count", 0.1), Pair("Key", 2)));
    EXPECT_THROW(loaded["gone"], Core::KeyNotFoundError);

    SaveData::Delete("bests");
    EXPECT_THROW(bests.Add("Key", 3), Core::ArgumentError);
    EXPECT_EQ(Stored("bests"), "");
    EXPECT_FALSE(bests.Remove("gone"));
    // The Remove that found nothing has still saved the dictionary, bringing back both entries
    // after the Delete; the refused Add had not.
    EXPECT_EQ(Bests::Load("bests").Count(), 2);
    bests.Clear();
    EXPECT_EQ(Stored("bests"), "{}");
}

}  // namespace
}  // namespace Tarn::Data::Persistent

/*
 * Checks how JSON text becomes a tree of tokens, how that tree is read, edited and compared, and
 * how it is written back. Most tests parse a short literal, act on the tree, and compare the text
 * of ToString or the message of an exception, so the expected strings pin the exact format and
 * wording. Outcome and JsonError turn results and failures into plain strings for that purpose.
 * The handles share tokens instead of copying them, which is why identity, cycles and lifetime
 * have tests of their own.
 */
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <type_traits>

#include <gmock/gmock.h>

#include "data/json/j_array.h"
#include "data/json/j_object.h"
#include "data/json/j_value.h"
#include "data/json/json_error.h"

namespace Tarn::Data::Json {
namespace {

using testing::ElementsAre;
using Testing::JsonError;

// Empty arrays one inside another: 3 levels give "[[[]]]".
std::string Nested(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(JToken, ParsedTextIsWrittenBackByteForByte) {
    // The text is already in the writer's own form, with no spaces, upper-case escapes and E+39.
    // Members stay in the order read, so "z" remains before "a".
    const std::string text = R"({"z":[1,-3000000000,0.1,1E+39,true,null],"a":{"\u00E9":"\uD83D\uDE00\n"},"e":[{}]})";
    const JTokenPtr root = JToken::Parse(text);
    EXPECT_EQ(root->ToString(), text);
    // Each number must arrive in the expected class too: -3000000000 is below the 32-bit minimum,
    // so it is an int64, and 1e39 is above the float maximum of about 3.4e38, so it is a double.
    EXPECT_THAT(root["z"]->AsCollection()->Children(),
                ElementsAre(1, std::int64_t{-3'000'000'000}, 0.1F, 1e39, true, New<JNull>()));
    EXPECT_EQ(root["a"]["é"]->AsString(), "😀\n");
    EXPECT_EQ(root["e"]->ToFormatString(), "[\n\t{\n\t}\n]");
    EXPECT_EQ(JsonError([&] { root["z"][0]->ToFormatString(); }), "Can't add a value here");
}

TEST(JToken, ParseAndOptParseDifferInWhatBadTextGives) {
    const JObjectPtr def = New<JObject>();
    // Parse stops at the closing bracket, when the reader has looked one token ahead. The 5 has
    // been scanned by then but the x has not, so nothing is thrown.
    EXPECT_EQ(JToken::Parse("[1] 5 x")->ToString(), "[1]");
    EXPECT_FALSE(JToken::Parse(" // nothing"));
    // Empty text counts as no value and not as an error, so even OptParse gives null here.
    // JObject::OptParse differs and gives the default.
    EXPECT_FALSE(JToken::OptParse("", def));
    EXPECT_THROW(JToken::Parse("[18446744073709551615]"), Core::InvalidCastError);
    EXPECT_EQ(JToken::OptParse("[18446744073709551615]", def), def);

    // A well-formed root of the other kind gives null, while malformed text throws. OptParse
    // answers both with the default, or with a new empty container if none was passed.
    EXPECT_FALSE(JObject::Parse("[1]"));
    EXPECT_FALSE(JArray::Parse("{}"));
    EXPECT_THROW(JObject::Parse("{"), JsonException);
    EXPECT_EQ(JObject::OptParse("[1]")->ToString(), "{}");
    EXPECT_EQ(JArray::OptParse("[1")->ToString(), "[]");
    EXPECT_EQ(JObject::OptParse("", def), def);
    EXPECT_EQ(JObject::OptParse("{'a':1}", def)->Count(), 1);
}

/// What a text became: the root's JSON, "none", or the message of what was thrown.
template <class Make>
std::string Outcome(Make make) {
    // Catches std::exception because the failures share no narrower type: bad syntax throws
    // JsonException, a number that is too large throws InvalidCastError.
    try {
        const auto root = make();
        return root ? root->ToString() : "none";
    } catch (const std::exception& error) {
        return std::string("throws ") + error.what();
    }
}

TEST(JToken, TextConvertsExplicitlyToAnObjectOrAnArrayAsTheirParseReadsIt) {
    // is_constructible accepts explicit conversions and is_convertible only implicit ones, so
    // together they prove that text must be converted explicitly.
    static_assert(std::is_constructible_v<JObjectPtr, std::string> && std::is_constructible_v<JArrayPtr, const char*>);
    static_assert(!std::is_convertible_v<std::string, JObjectPtr> && !std::is_convertible_v<const char*, JObjectPtr>);
    static_assert(!std::is_convertible_v<std::string_view, JArrayPtr> &&
                  !std::is_convertible_v<std::string, JArrayPtr>);

    struct Case {
        std::string text, object, array;
    };
    // Expected for the object as well, although the root is an array: the elements are read before
    // the root's kind is judged.
    const std::string huge = "throws 18446744073709551615 does not fit a signed 64-bit integer";
    const Case cases[] = {
        {"{'a':[1],'a':{}} [", R"({"a":{}})", "none"},
        {R"([{"a":1}] 5 x)", "none", R"([{"a":1}])"},
        {" /* nothing */ ", "none", "none"},
        {"", "none", "none"},
        {"[1] x", "throws Invalid character 'x' in input string", "throws Invalid character 'x' in input string"},
        {"[18446744073709551615]", huge, huge},
    };
    // The constructor and Parse must agree on every text. The object takes a std::string and the
    // array a C string, so both conversions are exercised.
    for (const Case& each : cases) {
        EXPECT_EQ(Outcome([&] { return JObjectPtr(each.text); }), each.object) << each.text;
        EXPECT_EQ(Outcome([&] { return JObject::Parse(each.text); }), each.object) << each.text;
        EXPECT_EQ(Outcome([&] { return static_cast<JArrayPtr>(each.text.c_str()); }), each.array) << each.text;
        EXPECT_EQ(Outcome([&] { return JArray::Parse(each.text); }), each.array) << each.text;
    }
}

TEST(JToken, NestingIsBoundedBothWays) {
    // kMaxNesting is itself still allowed; one level more is refused. The million levels must end
    // in the same exception and not in an exhausted stack.
    const JArrayPtr deepest = JArray::Parse(Nested(kMaxNesting));
    EXPECT_EQ(deepest->ToString(), Nested(kMaxNesting));
    EXPECT_THROW(JToken::Parse(Nested(kMaxNesting + 1)), JsonException);
    EXPECT_THROW(JToken::Parse(Nested(1'000'000)), JsonException);

    const JArrayPtr cycle = New<JArray>();
    // The array now contains itself, so writing it ends only because depth is bounded.
    cycle->Add(cycle);
    EXPECT_THROW(cycle->ToString(), JsonException);
    // Breaks the cycle, since the array could not be freed while it held a handle to itself.
    cycle->Clear();
}

TEST(JToken, ReadTokensOutliveTheirDocumentAndMayBeFreedOnAnyThread) {
    std::string text = "[";
    for (int i = 0; i < 5000; ++i)
        text += R"({"id":)" + std::to_string(i) + R"(,"tags":["t)" + std::to_string(i) + "\"]},";
    // Every element was added with a comma after it, so the last comma is overwritten by the
    // closing bracket.
    text.back() = ']';
    // Declared outside the block so that they outlive root. They come from the two ends of the
    // document.
    JTokenPtr first;
    JTokenPtr last;
    {
        const JTokenPtr root = JToken::Parse(text);
        first = root[0];
        last = root[4999]["tags"];
    }
    first->Set("id", "replaced");
    EXPECT_EQ(first->ToString(), R"({"id":"replaced","tags":["t0"]})");
    // The lambda owns the moved handle and drops it on the other thread. It has to be mutable to
    // assign to its capture, and the join makes sure the release is over before last is read.
    std::thread([token = std::move(first)]() mutable { token = nullptr; }).join();
    EXPECT_EQ(last->ToString(), R"(["t4999"])");
}

TEST(JToken, AccessorFamiliesDifferOnlyForTheWrongKind) {
    const JTokenPtr root =
        JToken::Parse(R"({"level":" 12 ","on":" TRUE ","big":"1,234.5e1","huge":"1e39","yes":true})");
    EXPECT_EQ(JsonError<JInvalidTypeException>([&] { root["level"]->AsInt(); }),
              R"(Try to do AsInt() on String token! (name="level"))");
    EXPECT_EQ(root["level"]->GetInt(), std::nullopt);
    EXPECT_EQ(root["level"]->ToOptional<int>(), std::nullopt);
    // Opt trims the spaces and parses the text, while As and Get above accept only a token that is
    // already a number.
    EXPECT_EQ(root["level"]->OptInt(0), 12);
    EXPECT_TRUE(root["on"]->OptBool(false));
    // The comma is dropped as a group separator: 1234.5 times 10 is 12345. The same text is no
    // valid integer, so OptLong gives its default.
    EXPECT_EQ(root["big"]->OptDouble(0), 12345);
    EXPECT_EQ(root["big"]->OptLong(7), 7);
    EXPECT_EQ(root["huge"]->OptFloat(7), 7);
    EXPECT_EQ(root["yes"]->OptString(""), "True");
    EXPECT_EQ(root["yes"]->OptInt(7), 7);
    EXPECT_TRUE(static_cast<bool>(*root["yes"]));
    EXPECT_EQ(root["gone"]->OptString("default"), "default");
    EXPECT_EQ(root->GetObject(), root);
    // A container of the wrong kind gives an empty handle, and using that handle throws.
    EXPECT_FALSE(root->GetArray());
    EXPECT_THROW(root->GetArray()->Count(), Core::NullReferenceError);
}

TEST(JToken, NumbersReadAsEveryNumberType) {
    enum class Floor { Top, Middle };
    EXPECT_EQ(JDouble(-2.9).AsInt(), -2);
    // Narrowing keeps the low 32 bits, so 2^32 + 1 becomes 1. A double too large for 64 bits stops
    // at the maximum instead, and NaN becomes 0.
    EXPECT_EQ(JLong((std::int64_t{1} << 32) + 1).AsInt(), 1);
    EXPECT_EQ(JFloat(0.1F).AsDouble(), static_cast<double>(0.1F));
    EXPECT_EQ(JDouble(1e300).AsLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(JFloat(NAN).AsInt(), 0);
    // A float is written with seven significant digits, so 12345678 is rounded to 1.234568E+07.
    EXPECT_EQ(JFloat(12345678).OptString(""), "1.234568E+07");
    EXPECT_EQ(JInt(1).GetEnum<Floor>(), Floor::Middle);
    EXPECT_EQ(JString("x").OptEnum(Floor::Middle), Floor::Middle);
}

TEST(JToken, LeavesAreEqualByClassAndValueAndContainersByIdentity) {
    EXPECT_EQ(JTokenPtr("a"), JValuePtr("a"));
    // 0.0 equals -0.0 in C++, so the two must also share a hash code.
    EXPECT_EQ(JDouble(0.0).GetHashCode(), JDouble(-0.0).GetHashCode());
    // Same number but another class, hence unequal. NaN differs even from itself, as usual.
    EXPECT_NE(JTokenPtr(1), std::int64_t{1});
    EXPECT_NE(JTokenPtr(NAN), NAN);
    // An empty optional number becomes a null token, and names play no part in equality. An empty
    // optional string remains of string kind.
    EXPECT_EQ(JTokenPtr(std::optional<int>()), New<JNull>("named"));
    EXPECT_TRUE(JValuePtr(std::optional<std::string>())->IsString());
    EXPECT_NE(New<JNone>(), New<JNull>());
    EXPECT_NE(New<JNone>(), JTokenPtr());
    EXPECT_NE(New<JArray>(), New<JArray>());
}

TEST(JToken, PathsEndInANamedNoneWhereIndexersWouldThrow) {
    const JTokenPtr root = JToken::Parse(R"({"a":{"list":[5,{"":6}]}})");
    EXPECT_EQ(root->Get("a.list.0"), 5);
    // The trailing dot adds an empty last step, which finds the member whose key is "".
    EXPECT_EQ(root->Get("a.list.1."), 6);
    EXPECT_TRUE(root->Get("x.b.c")->IsNone());
    // Named after "b", neither the missing "x" nor the last step "c".
    EXPECT_EQ(root->Get("x.b.c")->Name, "b");
    // A failed lookup adds no member to the object.
    EXPECT_EQ(root->Count(), 1);
    EXPECT_EQ(JsonError([&] { root["x"]["b"]; }), R"(Try to do Get[string]() on None token! (name="x"))");
    // A path forgives missing members only. A step into an array must be an index within its
    // range, or it throws as an indexer would.
    EXPECT_EQ(JsonError([&] { root->Get("a.list.x"); }), R"(Try to do Get[string]() on Array token! (name="list"))");
    EXPECT_EQ(JsonError<JIndexOutOfRangeException>([&] { root->Get("a.list.5"); }),
              R"(Index 5 out of array range! (count=2,name="list"))");
}

TEST(JToken, CreateTakesLeavesTokensAndSequencesOnly) {
    const JTokenPtr token = New<JObject>();
    EXPECT_EQ(JToken::Create(token), token);
    const std::vector<Core::Value> mixed = {1, "a", Core::Value(), std::vector<double>{0.5}, token};
    EXPECT_EQ(JToken::Create(mixed)->ToString(), R"([1,"a",null,[0.5],{}])");
    EXPECT_THAT(JsonError<JInvalidTypeException>([] { JToken::Create(u'c'); }),
                testing::MatchesRegex("Can not cast from .+ to Tarn.Data.Json.JToken!"));
    EXPECT_THROW(JToken::Create(std::map<int, int>{{1, 2}}), JInvalidTypeException);
}

TEST(JObject, MembersKeepTheirPlaceAndNewOnesFillTheLatestGap) {
    // The second "a" replaces the value but keeps the first one's place. Removing "b" and "c"
    // leaves two gaps; "x" fills the later one, where "c" stood, "7" fills that of "b", and "z"
    // finds no gap and goes last.
    const JObjectPtr object = JObject::Parse(R"({"a":1,"b":2,"c":3,"d":4,"a":5})");
    object->Remove("b");
    object->Remove("c");
    object->Remove("absent");
    object->Add("x", nullptr);
    object->Set(7, "seven");
    object->Set("z", 1.5);
    EXPECT_EQ(object->ToString(), R"({"a":5,"7":"seven","x":null,"d":4,"z":1.5})");
    EXPECT_EQ(object[7]->Name, "7");

    std::string keys;
    for (const std::string& key : object->Keys()) keys += key;
    EXPECT_EQ(keys, "a7xdz");
}

TEST(JObject, ATokenStoredTwiceIsWrittenUnderEachKey) {
    // A token has a single Name, so the writer must take keys from the object, or one key would
    // appear twice.
    const JTokenPtr shared = 1;
    const JObjectPtr object = New<JObject>();
    object->Set("a", shared);
    object->Set("b", shared);
    EXPECT_EQ(object->ToString(), R"({"a":1,"b":1})");
}

TEST(JArray, EditsLikeAList) {
    // Starts as [10,20,10]. Insert at 3, the count, appends null; " +1 " is read as index 1;
    // Remove(10) drops only the first match, which leaves ["x",10,null].
    const JArrayPtr array = JArray::From(std::vector{1, 2, 1}, [](int n) { return n * 10; });
    array->Insert(3, nullptr);
    array->Set(" +1 ", "x");
    EXPECT_TRUE(array->Remove(10));
    // 10.0 is a double and the element an int, so they do not match.
    EXPECT_FALSE(array->Remove(10.0));
    // Appending the array to itself must copy the three elements it had at the start and then
    // stop, giving six.
    array->AddRange(*array);
    EXPECT_THROW(array->Insert(7, 0), Core::ArgumentRangeError);
    EXPECT_THROW(array->RemoveAt(6), Core::ArgumentRangeError);
    EXPECT_THROW(array->Set(-1, 0), JIndexOutOfRangeException);
    // The range is added whole or not at all: the 1 before the refused character is missing from
    // the text below.
    EXPECT_THROW(array->AddRange(std::vector<Core::Value>{1, u'c'}), JInvalidTypeException);

    EXPECT_EQ(array->ToString(), R"(["x",10,null,"x",10,null])");
    EXPECT_EQ(array->First(), "x");
    EXPECT_FALSE(JArray().Last());
    EXPECT_THAT(array->ToList<int>([](const JTokenPtr& item) { return item->OptInt(-1); }),
                ElementsAre(-1, 10, -1, -1, 10, -1));
    // Without a converter ToList gives nothing, but ToArray keeps the length of six.
    EXPECT_EQ(array->ToList<int>(nullptr).size(), 0U);
    EXPECT_EQ(array->ToArray<int>(nullptr).size(), 6U);
}

}  // namespace
}  // namespace Tarn::Data::Json

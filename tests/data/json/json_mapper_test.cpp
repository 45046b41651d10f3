/*
 * Checks the mapping between C++ values and JSON in both directions. The types below list their
 * members in Describe, and the mapper uses those lists to write, read, skip or refuse each member.
 * Many tests go through ReadOne, which wraps a value in an array because a bare scalar is not
 * accepted as a root. Custom conversions and the static members of Arena are shared by the whole
 * process, so tests that touch them have to reset them or rely on their order.
 */
#include "data/json/json_mapper.h"

#include <atomic>
#include <map>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "data/collections/simple_list.h"
#include "data/json/json_error.h"
#include "data/json/json_util.h"
#include "platform/core/date_time.h"
#include "platform/core/ordered_map.h"

namespace Tarn::Data::Json {
namespace {

using JsonUtil::ToJson;
using JsonUtil::ToObject;
using testing::ElementsAre;
using Testing::JsonError;

enum class Mode { HexJump, Memory };
// No enumerators and no Describe, so it shows that an undescribed enum with a 64-bit base still
// maps through its number.
enum class Offset : std::int64_t {};

// A free function, since an enum can't have members. The names listed here serve as map keys; as a
// plain value the enum is written as its number.
void Describe(Core::TypeBuilder<Mode>& type) {
    type.Name("Test.Mode").Enumerators({{"HexJump", Mode::HexJump}, {"Memory", Mode::Memory}});
}

struct Badge {
    int level = 0;

    static void Describe(Core::TypeBuilder<Badge>& type) {
        type.Name("Test.Badge").Field("level", &Badge::level);
        // Lets JSON true or false stand for a Badge: true gives level 99. It belongs to the type
        // and is unaffected by UnregisterImporters.
        type.ConvertsFrom<bool>([](bool top) { return Badge{top ? 99 : 0}; });
    }
};

struct Profile {
    std::vector<std::vector<int>> ranks;
    Core::OrderedMap<std::string, Badge> badges;
    std::map<Mode, std::optional<float>> bests;
    SimpleList<std::string> friends;
    // Starts non-empty so that reading null visibly clears it.
    std::optional<std::string> motto = "hello";
    std::shared_ptr<Profile> rival;
    // Both hidden members start at 1, so a test that feeds them 5 can tell whether they were
    // wrongly assigned.
    int cache = 1;
    int secret = 1;
    std::string name;

    static void Describe(Core::TypeBuilder<Profile>& type) {
        type.Name("Test.Profile").Field("ranks", &Profile::ranks).Field("badges", &Profile::badges);
        type.Field("bests", &Profile::bests).Field("friends", &Profile::friends);
        type.Field("motto", &Profile::motto).Field("rival", &Profile::rival);
        // Mark applies to the member added just before it, here only cache.
        type.Field("cache", &Profile::cache).Mark(JsonIgnoreAttribute{});
        type.Field("secret", &Profile::secret).Private();
        type.Property(
            "Name", [](const Profile& self) { return self.name; },
            [](Profile& self, std::string name) { self.name = std::move(name); });
        // Without a setter the property is written, and when read its value is accepted but
        // dropped.
        type.Property("Rounds", [](const Profile& self) { return static_cast<int>(self.ranks.size()); });
        // Can be read but is never written. It stores into secret, which the mapper otherwise
        // leaves alone.
        type.WriteOnlyProperty<int>("Cheat", [](Profile& self, int code) { self.secret = code; });
    }
};
REGISTER_TYPE(Profile);

struct Arena {
    int floors = 6;
    static inline int best = 0;
    static constexpr int kTiles = 273;
    static inline std::string season = "spring";
    static inline int hidden = 0;

    static void Describe(Core::TypeBuilder<Arena>& type) {
        type.Name("Test.Arena").Field("floors", &Arena::floors).StaticField("best", &best);
        // Only hidden is ignored. Tiles points to a constant, so it can be written but not
        // assigned.
        type.StaticField("Tiles", &kTiles).StaticField("hidden", &hidden).Mark(JsonIgnoreAttribute{});
        type.StaticProperty(
            "Season", [] { return season; }, [](std::string name) { season = std::move(name); });
        type.StaticProperty("Mode", [] { return std::string("HexJump"); });
    }
};

struct WinterArena : Arena {
    static inline int storms = 2;

    static void Describe(Core::TypeBuilder<WinterArena>& type) {
        // Base brings in the instance fields of Arena but not its static members, so JSON for this
        // type has floors and storms but no best.
        type.Name("Test.WinterArena").Base<Arena>().StaticField("storms", &storms);
    }
};

template <class T>
T ReadOne(const std::string& json) {
    return ToObject<std::vector<T>>("[" + json + "]").at(0);
}

template <class T>
void ExpectRoundTrip(T value, const std::string& json) {
    EXPECT_EQ(ToJson(std::vector{value}), "[" + json + "]");
    EXPECT_TRUE(ReadOne<T>(json) == value) << json;
}

TEST(JsonMapper, ARegisteredTypeRoundTrips) {
    Profile profile{.ranks = {{1, 2}, {}}, .name = "Ada"};
    // The keys are not in alphabetical order and one is empty: the ordered map must keep them as
    // inserted.
    profile.badges = {{"Key", {2}}, {"Count", {3}}, {"", {4}}};
    profile.bests = {{Mode::HexJump, std::nullopt}, {Mode::Memory, 1.5F}};
    profile.friends.Add("Bo");
    profile.motto.reset();
    // A default rival, whose own null rival ends the nesting.
    profile.rival = std::make_shared<Profile>();
    // Properties come first, then the fields in the order of Describe. cache, secret and Cheat do
    // not appear.
    const std::string json =
        R"({"Name":"Ada","Rounds":2,"ranks":[[1,2],[]],"badges":{"Key":{"level":2},"Count":{"level":3},"":{"level":4}},)"
        R"("bests":{"HexJump":null,"Memory":1.5},"friends":["Bo"],"motto":null,"rival":{"Name":"","Rounds":0,)"
        R"("ranks":[],"badges":{},"bests":{},"friends":[],"motto":"hello","rival":null}})";

    EXPECT_EQ(ToJson(profile), json);
    // Profile has no equality operator, so the object read back is compared by writing it again.
    EXPECT_EQ(ToJson(ToObject<Profile>(json)), json);
    std::istringstream pretty(JsonMapper::ToJson(profile, true));
    EXPECT_THAT(pretty.str(), testing::StartsWith("{\n\t\"Name\" : \"Ada\",\n"));
    EXPECT_EQ(ToJson(JsonMapper::ToObject<std::shared_ptr<Profile>>(pretty)), json);
}

TEST(JsonMapper, UnknownAndHiddenMembersAreSkippedWholeUnlessTheReaderForbidsIt) {
    // The unknown "old" holds a "Name" of its own. If the skip did not consume the whole nested
    // value, that inner name could be taken for the profile's.
    const std::string json = R"({"old":{"Name":[1,{}]},"cache":5,"secret":5,"Name":"Ada"})";
    const auto profile = ToObject<Profile>(json);
    EXPECT_EQ(std::tie(profile.cache, profile.secret, profile.name), std::tuple(1, 1, "Ada"));
    EXPECT_EQ(ToObject<Profile>(R"({"Cheat":7})").secret, 7);

    JsonReader strict(json);
    // The reader, not the mapper, carries this switch. With it off, the first unknown member ends
    // the read.
    strict.SkipNonMembers = false;
    EXPECT_EQ(JsonError([&] { JsonMapper::ToObject<Profile>(strict); }),
              "The type Test.Profile doesn't have the property 'old'");
}

TEST(JsonMapper, AClassWritesItsOwnStaticMembersAndConstantsAndReadsBackAllButTheConstants) {
    EXPECT_EQ(ToJson(Arena()), R"({"Season":"spring","Mode":"HexJump","floors":6,"best":0,"Tiles":273})");
    EXPECT_EQ(ToJson(WinterArena()), R"({"floors":6,"storms":2})");

    struct Case {
        std::string json;
        int floors, best;
        std::string season;
    };
    // In the last case Tiles and Mode can't be set, but they are known members, so even the strict
    // reader accepts them and their values are dropped.
    const Case cases[] = {
        {R"({"best":9,"floors":2})", 2, 9, "spring"},
        {R"({"Season":"winter"})", 6, 0, "winter"},
        {R"({"Tiles":5,"Mode":"Memory","best":3})", 6, 3, "spring"},
    };
    for (const Case& each : cases) {
        // Static members outlive each object, so without this reset one case would leak into the
        // next.
        Arena::best = 0;
        Arena::season = "spring";
        JsonReader strict(each.json);
        strict.SkipNonMembers = false;
        EXPECT_EQ(JsonMapper::ToObject<Arena>(strict).floors, each.floors) << each.json;
        EXPECT_EQ(std::tie(Arena::best, Arena::season), std::tie(each.best, each.season)) << each.json;
    }

    const auto winter = ToObject<WinterArena>(R"({"best":7,"storms":5,"floors":1})");
    // "best" belongs to the base class and is skipped, so Arena::best still has the 3 that the
    // last case above left there.
    EXPECT_EQ(std::tie(winter.floors, WinterArena::storms, Arena::best), std::tuple(1, 5, 3));
    EXPECT_EQ(ToObject<Arena>(R"({"hidden":4,"floors":3})").floors, 3);
    EXPECT_EQ(Arena::hidden, 0);
    // A constant is never assigned, but its value is still converted to the constant's type, so
    // text fails where 5 passed.
    EXPECT_EQ(JsonError([] { ToObject<Arena>(R"({"Tiles":"x"})"); }),
              "Can't assign value 'x' (type Core.String) to type Core.Int32");
}

TEST(JsonMapper, EveryBuiltInTypeReadsItsOwnOutput) {
    // The reader calls 0.1 a float, and widening that float would give about 0.10000000149. The
    // double must come back exact, and 1e-60 must not collapse to the zero it would be as a float.
    ExpectRoundTrip(0.1, "0.1");
    ExpectRoundTrip(1e-60, "1E-60");
    ExpectRoundTrip(1.5F, "1.5");
    ExpectRoundTrip(std::int8_t{-128}, "-128");
    ExpectRoundTrip(std::uint16_t{65535}, "65535");
    ExpectRoundTrip(std::uint32_t{4'294'967'295}, "4294967295");
    ExpectRoundTrip(std::int64_t{5}, "5");
    ExpectRoundTrip(std::uint64_t{5'000'000'000}, "5000000000");
    // The largest unsigned 64-bit number, which the token tree refuses, is accepted here.
    ExpectRoundTrip(~std::uint64_t{0}, "18446744073709551615");
    // A decimal can't pass through a double on the way: "0.10" must keep its trailing zero, and
    // the last value, the largest Decimal, all of its 29 digits.
    for (const char* decimal : {"5", "0.10", "1.2345678901234567890123", "79228162514264337593543950335"}) {
        ExpectRoundTrip(Core::Decimal::Parse(decimal), decimal);
    }
    ExpectRoundTrip(u'é', R"("\u00E9")");
    // The month comes first: this is 9 February.
    ExpectRoundTrip(Core::DateTime(2024, 2, 9, 13, 5, 7), R"("02/09/2024 13:05:07")");
    ExpectRoundTrip(Mode::Memory, "1");
    ExpectRoundTrip(Offset{-5'000'000'000}, "-5000000000");
    ExpectRoundTrip(std::map<int, bool>{{-3, true}}, R"({"-3":true})");
    // No enumerator has the value 7, so the key falls back to the number.
    ExpectRoundTrip(std::map<Mode, bool>{{Mode{7}, true}}, R"({"7":true})");
    ExpectRoundTrip(std::vector<Core::Value>{1, "a", nullptr}, R"([1,"a",null])");
}

TEST(JsonMapper, ValuesThatDoNotFitAreRefused) {
    EXPECT_EQ(JsonError([] { ReadOne<int>("null"); }), "Can't assign null to an Instance of type Core.Int32");
    // 3000000000 is above 2147483647, so it arrives as a 64-bit token, which is refused instead of
    // cut down to an int.
    EXPECT_EQ(JsonError([] { ReadOne<int>("3000000000"); }),
              "Can't assign value '3000000000' (type Core.Int64) to type Core.Int32");
    EXPECT_EQ(JsonError([] { ReadOne<Badge>("[]"); }), "Type Test.Badge can't act as an array");
    EXPECT_THROW(ReadOne<Core::Decimal>("null"), JsonException);
    EXPECT_THROW(ReadOne<std::string>("{}"), JsonException);
    EXPECT_THROW(ReadOne<std::uint8_t>("300"), Core::OverflowError);
    EXPECT_THROW(ReadOne<std::uint32_t>("-1"), Core::OverflowError);
    EXPECT_THROW(ReadOne<Core::Decimal>("1e39"), Core::OverflowError);
    EXPECT_THROW(ReadOne<char16_t>(R"("ab")"), Core::FormatError);
    // Names are accepted only as map keys, and there the case must match, as the next check shows.
    EXPECT_THROW(ReadOne<Mode>(R"("Memory")"), Core::ArgumentError);
    EXPECT_THROW((ReadOne<std::map<Mode, int>>(R"({"memory":1})")), Core::ArgumentError);
    // A repeated key is an error for a map, whereas JObject lets the last one win.
    EXPECT_THROW((ReadOne<std::map<int, int>>(R"({"1":1,"1":2})")), Core::ArgumentError);

    EXPECT_EQ(JsonError([] { ToJson(5); }), "Can't add a value here");
    // A null pointer is refused as the root, though a null member such as rival is written as
    // null.
    EXPECT_THROW(ToJson(std::shared_ptr<Badge>()), Core::ArgumentNullError);
}

TEST(JsonMapper, DepthIsBoundedAndAFailureLeavesNoTrace) {
    Core::Value nested = 7;
    // Wraps the 7 in 100 arrays, the deepest value that is still written. One more array makes the
    // number itself the value that is too deep, hence Int32 in the message.
    for (int depth = 0; depth < 100; ++depth) nested = std::vector<Core::Value>(1, nested);
    EXPECT_EQ(ToJson(nested), std::string(100, '[') + "7" + std::string(100, ']'));
    EXPECT_EQ(JsonError([&] { JsonMapper::ToJson(std::vector<Core::Value>(1, nested), true); }),
              "Max allowed object depth reached while trying to export from type Core.Int32");
    // Indentation starts from zero again, so the failed export left no open levels behind.
    EXPECT_EQ(JsonMapper::ToJson(std::vector{1}, true), "[\n\t1\n]");

    // The objects are never closed, so the error shows that the depth limit is met before the end
    // of the text.
    std::string rivals;
    for (int depth = 0; depth < 100'000; ++depth) rivals += R"({"rival":)";
    EXPECT_EQ(JsonError([&] { ToObject<Profile>(rivals); }), "JSON is nested deeper than 512 levels");
}

TEST(JsonMapper, CustomConversionsHoldUntilUnregistered) {
    // Has no effect on an int inside a vector: the badges below come out as "[1]" and not with
    // "never".
    JsonMapper::RegisterExporter<int>([](int, JsonWriter& writer) { writer.Write("never"); });
    // Calls ToJson while an outer export is still running, so the inner call must not disturb the
    // outer writer.
    JsonMapper::RegisterExporter<Badge>(
        [](const Badge& badge, JsonWriter& writer) { writer.Write(ToJson(std::vector{badge.level})); });
    JsonMapper::RegisterImporter<std::string, Badge>(
        [](const std::string& text) { return Badge{ToObject<std::vector<int>>(text).at(0)}; });
    // Applies because 50 arrives as an int token while a double is wanted, giving 0.5.
    JsonMapper::RegisterImporter<int, double>([](int percent) { return percent / 100.0; });

    const std::vector<Badge> badges = {{1}, {2}};
    EXPECT_EQ(ToJson(badges), R"(["[1]","[2]"])");
    EXPECT_EQ(ReadOne<std::optional<Badge>>(R"("[4]")")->level, 4);
    EXPECT_EQ(ReadOne<double>("50"), 0.5);

    // Registrations are global, so leaving them in place would change the results of later tests.
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(ToJson(badges), R"([{"level":1},{"level":2}])");
    EXPECT_EQ(ReadOne<double>("50"), 50);
    EXPECT_EQ(ReadOne<Badge>("true").level, 99);
}

TEST(JsonMapper, ReadsAndWritesOneValueOnTheCallersReaderAndWriter) {
    JsonReader reader("[1] [2]");
    // Each call consumes exactly one root value, leaving the next for the following call. At the
    // end of the text a pointer comes back null.
    EXPECT_THAT(JsonMapper::ToObject<std::vector<int>>(reader), ElementsAre(1));
    EXPECT_THAT(JsonMapper::ToObject<std::vector<int>>(reader), ElementsAre(2));
    EXPECT_EQ(JsonMapper::ToObject<std::shared_ptr<Badge>>(reader), nullptr);

    JsonWriter writer;
    writer.WriteArrayStart();
    JsonMapper::ToJson("a", writer);
    JsonMapper::ToJson(nullptr, writer);
    // The array is still open, because ToJson adds one value at the writer's position and closes
    // nothing of the caller's.
    EXPECT_EQ(writer.ToString(), R"(["a",null)");
}

TEST(JsonMapper, ThreadsDoNotDisturbEachOther) {
    std::atomic<int> mismatches = 0;
    const auto work = [&](int id) {
        for (int i = 0; i < 100; ++i) {
            // Every thread and round has its own ranks, and even ids write indented text while odd
            // ones do not, so state shared between threads would show as a mismatch.
            const Profile profile{.ranks = {{id, i}}};
            if (ToObject<Profile>(JsonMapper::ToJson(profile, id % 2 == 0)).ranks != profile.ranks) ++mismatches;
        }
    };
    { const std::jthread threads[] = {std::jthread(work, 0), std::jthread(work, 1), std::jthread(work, 2)}; }
    // The threads have been joined at the end of the block above, so the count is final.
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace Tarn::Data::Json

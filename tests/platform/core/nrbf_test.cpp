/*
 * Checks Nrbf in both directions: reading streams put together byte by byte, and reading back what
 * it wrote itself. Int(), Str(), ClassWith() and Stream() build the records, which name the types
 * registered here as "Tests.…". The tests cover shared and circular references, values nested in
 * containers, and the limits that make a small but hostile stream fail with SerializationError.
 */
#include "platform/core/nrbf.h"

#include <map>

#include <gmock/gmock.h>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/guid.h"

namespace Core {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults -1 and "unset" differ from what the streams carry, so a field that was not read
// stands out. A cycle can run through both kinds of reference, `next` and `back`.
struct Link : Object {
    int number = -1;
    std::string label = "unset";
    std::shared_ptr<Link> next;
    Ref<Link> back;

    static void Describe(TypeBuilder<Link>& type) {
        type.Name("Tests.Link").Mark(Serializable{});
        type.Field("number", &Link::number).Field("label", &Link::label);
        type.Field("next", &Link::next).Field("back", &Link::back);
    }
};
REGISTER_TYPE(Link);

enum class Tide : std::int16_t { Ebb = -3 };

struct Crate {
    std::vector<Value> anything;
    std::map<std::string, std::vector<float>> rows;
    std::vector<Crate> inner;
    std::optional<long long> stamp;
    int cache = 0;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Name("Tests.Crate").Mark(Serializable{});
        type.Field("anything", &Crate::anything).Field("rows", &Crate::rows).Field("inner", &Crate::inner);
        // The mark applies to the field named last: after a round trip `cache` is back at 0, while
        // `stamp` keeps its value.
        type.Field("stamp", &Crate::stamp).Field("cache", &Crate::cache).Mark(Transient{});
    }
};
REGISTER_TYPE(Crate);

// Supplies its own entries instead of described fields, so the member names in its stream are the
// keys of `stored`.
struct Ledger : Object, CustomSerializable {
    EntrySet stored;

    void WriteEntries(EntrySet& entries) override { entries = stored; }
    void ReadEntries(const EntrySet& entries) override { stored = entries; }

    static void Describe(TypeBuilder<Ledger>& type) { type.Name("Tests.Ledger").Mark(Serializable{}); }
};
REGISTER_TYPE(Ledger);

// Counts constructions, so that a test can tell whether a refused type was created before the
// refusal.
struct Unmarked {
    static inline int created = 0;
    Unmarked() { ++created; }

    static void Describe(TypeBuilder<Unmarked>& type) { type.Name("Tests.Unmarked"); }
};
REGISTER_TYPE(Unmarked);

std::string Int(std::uint32_t n) {
    // Lowest byte first: 0x3F800000 becomes 00 00 80 3F, and -1 becomes four FF bytes.
    return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
}

std::string Str(const std::string& text) {
    // The length is a single byte here, which the format allows up to 127. Longer text would need
    // a length of several bytes.
    return char(text.size()) + text;
}

/// A stream whose root has id 1 and whose library 9 is `module`.
Bytes Stream(const std::string& records, const std::string& module = "Tests") {
    // The suffix in "\0"s is needed: without it the literal would count as empty and the leading
    // zero byte would be lost.
    return ToBytes("\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(9) + Str(module) + records + "\x0B");
}

/// The start of a class record with one member of any type.
std::string ClassWith(int id, const std::string& name, const std::string& member) {
    // The closing 9 refers to the library that Stream() declares. The caller appends the member's
    // value after this.
    return "\x05" + Int(id) + Str(name) + Int(1) + Str(member) + "\x02" + Int(9);
}

/// Two links that point at each other and share a label: an inline string, a forward reference, a reused class
/// description, and a member that Link does not have.
std::string TwoLinks() {
    // Object 1 has number 7, holds its label as string 2 and names object 3 before that has
    // appeared. Object 3 takes its members from the description of object 1, has number 8, reuses
    // string 2 and points back to 1. The two bytes "ab" in array 4 belong to "gone" and must be
    // read past, or the end of the stream would be misread.
    return "\x05" + Int(1) + Str("Tests.Link") + Int(5) + Str("number") + Str("label") + Str("next") + Str("back") +
           Str("gone") + "\0\x01\x04\x02\x07"s + "\x08" + Str("Tests.Link") + Int(9) + "\x02" + Int(9) +  //
           Int(7) + "\x06" + Int(2) + Str("中") + "\x09" + Int(3) + "\x0D\x02" +                          //
           "\x01" + Int(3) + Int(1) + Int(8) + "\x09" + Int(2) + "\x0A" + "\x09" + Int(1) + "\x09" + Int(4) + "\x0F" +
           Int(4) + Int(2) + "\x02" + "ab";
}

Value RoundTrip(const Value& value) {
    return Nrbf::Deserialize(Nrbf::Serialize(value));
}

TEST(NrbfTest, ReadsAStreamAssembledByHand) {
    const auto link = Nrbf::Deserialize(Stream(TwoLinks())).As<std::shared_ptr<Link>>();
    EXPECT_EQ(link->number, 7);
    ASSERT_TRUE(link->next);
    EXPECT_EQ(link->next->number, 8);
    EXPECT_EQ(link->next->label, "中");
    // Compares addresses: the reference must lead to the very object that was returned, not to an
    // equal copy.
    EXPECT_EQ(link->next->back.Get(), link.get());
}

TEST(NrbfTest, WritesThePublicFormatFromTheStateAtTheSnapshot) {
    const auto ledger = std::make_shared<Ledger>();
    ledger->stored.Add("value", 1.0f);
    // The values are taken here. The change to 2 that follows must not reach Encode(), which still
    // writes 0x3F800000, the bits of 1.0f.
    const Nrbf::Snapshot snapshot(ledger);
    *ledger->stored.at("value").TryGet<float>() = 2;
    EXPECT_EQ(AsText(snapshot.Encode()), "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Str("Tests") +
                                             "\x05" + Int(1) + Str("Tests.Ledger") + Int(1) + Str("value") + "\0\x0B"s +
                                             Int(2) + Int(0x3F800000) + "\x0B");
}

TEST(NrbfTest, EveryKindOfValueSurvivesAloneAndInAContainer) {
    Crate crate;
    // The text of 300 characters exceeds 127 and so needs a length of more than one byte.
    crate.anything = {true,         u'中',           std::int8_t{-5}, UINT64_MAX,  -0.1,
                      Decimal(1.5), DateTime::Max(), Tide::Ebb,       Guid::New(), std::string(300, 'x')};
    for (const Value& value : crate.anything) EXPECT_TRUE(RoundTrip(value) == value) << value.GetType()->FullName();
    EXPECT_EQ(RoundTrip(DateTime::UtcNow()).As<DateTime>().Kind(), TimeKind::Utc);

    // Adds an empty value, which so far was not among those tried.
    crate.anything.emplace_back();
    crate.rows = {{"a", {1, 2}}, {"", {}}};
    // The inner crate has a stamp and the outer one has none, so both states of the optional are
    // covered.
    crate.inner.emplace_back().stamp = -9;
    crate.cache = 5;
    const auto copy = RoundTrip(crate).As<Crate>();
    EXPECT_TRUE(copy.anything == crate.anything);
    EXPECT_EQ(copy.rows, crate.rows);
    EXPECT_EQ(copy.inner.at(0).stamp, -9);
    EXPECT_EQ(copy.stamp, std::nullopt);
    EXPECT_EQ(copy.cache, 0);
}

TEST(NrbfTest, EntrySetKeepsItsOrderTypesAndSharing) {
    const auto link = std::make_shared<Link>();
    const auto ledger = std::make_shared<Ledger>();
    ledger->stored = {{"z", link}, {"all", std::vector{link, link}}, {"names", std::vector{"a"s}}};
    const auto copy = RoundTrip(ledger).As<std::shared_ptr<Ledger>>();
    // The first entry is still "z", although "all" would sort before it. Its link is a new object,
    // and both elements of "all" must be that same new object.
    const auto first = copy->stored.begin()->second.As<std::shared_ptr<Link>>();
    EXPECT_NE(first, link);
    EXPECT_THAT(copy->stored.at("all").As<std::vector<std::shared_ptr<Link>>>(), ElementsAre(first, first));
    EXPECT_THAT(copy->stored.at("names").As<std::vector<std::string>>(), ElementsAre("a"));
}

TEST(NrbfTest, BinderResolvesWhatTheRecordedModuleDoesNot) {
    const Bytes old = Stream(TwoLinks(), "Tests, Version=0.1");
    EXPECT_THROW(Nrbf::Deserialize(old), SerializationError);
    // This binder ignores the module and looks the type up by name alone, which is enough to
    // accept the stream refused above.
    EXPECT_TRUE(Nrbf::Deserialize(old, [](auto, std::string_view name) { return Types::Find(name); }).Is<Link>());
}

TEST(NrbfTest, RefusesHostileStreams) {
    std::string nested;
    // Each record is an array whose one element is the next array, 99,999 levels in all. It must
    // end in an error and not exhaust the stack.
    for (int id = 1; id < 100'000; ++id) nested += "\x10" + Int(id) + Int(1);
    std::string doubling;
    // Each crate holds two references to the next one. Crates are values, so each reference means
    // a copy: 50 levels would turn a short stream into 2^50 copies of the last crate.
    for (int id = 1; id < 100; id += 2) {
        doubling += ClassWith(id, "Tests.Crate", "inner") + "\x10" + Int(id + 1) + Int(2);
        doubling += "\x09" + Int(id + 2) + "\x09" + Int(id + 2);
    }
    // Each row pairs the records with a part of the expected message. Several announce INT32_MAX
    // items with next to no data behind them, and others refer to ids that are absent or lead back
    // to their own container.
    const std::pair<std::string, const char*> cases[] = {
        {"\x0F" + Int(1) + Int(INT32_MAX) + "\x09", "ends too early"},
        {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "ends too early"},
        {"\x05" + Int(1) + Str("Tests.Link") + Int(INT32_MAX), "ends too early"},
        {"\x10" + Int(1) + Int(-1), "negative"},
        {"\x10" + Int(1) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX), "too many nulls"},
        {"\x10" + Int(1) + Int(1) + "\x09" + Int(5), "lacks"},
        {"\x01" + Int(1) + Int(1), "not described"},
        {ClassWith(1, "Tests.Unmarked", "x") + "\x0A", "not marked"},
        {ClassWith(1, "Tests.Missing", "x") + "\x0A", "no type"},
        {ClassWith(1, "Tests.Link", "number") + "\x06" + Int(2) + Str("7"), "does not fit"},
        {nested, "deep"},
        {"\x10" + Int(1) + Int(2) + "\x0A\x09" + Int(1), "contains itself"},
        {ClassWith(1, "Tests.Crate", "inner") + "\x10" + Int(2) + Int(1) + "\x09" + Int(1), "contains itself"},
        {doubling + ClassWith(101, "Tests.Crate", "stamp") + "\x0A", "too often"},
    };
    for (const auto& [records, problem] : cases) {
        const Bytes stream = Stream(records);
        EXPECT_THAT([&] { Nrbf::Deserialize(stream); }, ThrowsMessage<SerializationError>(HasSubstr(problem)));
    }
    // The refusal has to come before construction, so that a stream cannot run the constructor of
    // a type that is not marked.
    EXPECT_EQ(Unmarked::created, 0);

    const Bytes whole = Stream(TwoLinks());
    // Tries each proper prefix, from nothing up to the stream without its closing record.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Nrbf::Deserialize(ByteView(whole).first(size)), SerializationError) << size;
    }
}

TEST(NrbfTest, WritesOnlyWhatItCanReadBack) {
    EXPECT_THROW(Nrbf::Serialize(std::vector<Unmarked>(1)), SerializationError);
    std::shared_ptr<Link> chain;
    const auto grow = [&] {
        auto link = std::make_shared<Link>();
        // The new link becomes the head and the former chain its `next`, so each call adds one
        // level.
        link->next = std::exchange(chain, link);
    };
    // Starting at 1, the loop makes kMaxDepth - 1 links, which still pass. One more must already
    // fail when writing, not later when reading.
    for (int depth = 1; depth < Nrbf::kMaxDepth; ++depth) grow();
    EXPECT_NO_THROW(RoundTrip(chain));
    grow();
    EXPECT_THROW(Nrbf::Serialize(chain), SerializationError);
}

}  // namespace
}  // namespace Core

/*
 * Feeds one input, as text, through the JSON reader, the token tree, the object mapper and the
 * formatter in turn. ReadTokens compares two ways of reading, and ReadTree compares different
 * routes from text to tree and back. ReadObject instead maps the text onto Record, whose described
 * fields decide which conversions an input can reach.
 */
#include <map>
#include <sstream>

#include "data/collections/simple_list.h"
#include "data/json/j_token.h"
#include "data/json/json_util.h"
#include "harness.h"
#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/ordered_map.h"

namespace {

using namespace Tarn::Data::Json;
using Fuzz::Accepts;
using Fuzz::Require;

enum class Mode { HexJump, Memory };

void Describe(Core::TypeBuilder<Mode>& type) {
    type.Name("Fuzz.Mode").Enumerators({{"HexJump", Mode::HexJump}, {"Memory", Mode::Memory}});
}

/// A member of every kind that the mapper knows, under names short enough for a mutation to hit.
struct Record {
    bool flag = false;
    char16_t letter = u'a';
    std::uint8_t byte = 0;
    int number = 0;
    std::uint64_t large = 0;
    std::optional<float> single;
    double precise = 0;
    Core::Decimal price;
    Core::DateTime time;
    Mode mode = Mode::HexJump;
    std::string text;
    Core::Value anything;
    std::vector<std::vector<std::int16_t>> rows;
    Tarn::Data::SimpleList<std::string> names;
    std::map<Mode, std::int64_t> scores;
    Core::OrderedMap<std::string, std::shared_ptr<Record>> inner;

    static void Describe(Core::TypeBuilder<Record>& type) {
        type.Name("Fuzz.Record").Field("a", &Record::flag).Field("b", &Record::letter).Field("c", &Record::byte);
        type.Field("d", &Record::number).Field("e", &Record::large).Field("f", &Record::single);
        type.Field("g", &Record::precise).Field("h", &Record::price).Field("i", &Record::time);
        type.Field("j", &Record::mode).Field("k", &Record::text).Field("l", &Record::anything);
        type.Field("m", &Record::rows).Field("n", &Record::names).Field("o", &Record::scores);
        type.Field("p", &Record::inner);
    }
};
REGISTER_TYPE(Record);

/// Every token with its text, and the error if there is one.
std::string Transcript(JsonReader reader) {
    std::string tokens;
    try {
        while (reader.Read()) tokens += std::to_string(static_cast<int>(reader.Token())) + ":" + reader.Text() + "\n";
    } catch (const JsonException& error) {
        // Tokens read before the error stay in the transcript, so two readers match only if they
        // fail at the same point with the same message.
        tokens += error.Message();
    }
    return tokens;
}

void ReadTokens(const std::string& text) {
    std::istringstream stream(text);
    Require(Transcript(JsonReader(text)) == Transcript(JsonReader(&stream)), "a stream reads as its text does");
}

void ReadTree(const std::string& text) {
    const JTokenPtr tree = JToken::OptParse(text, nullptr);
    if (!tree) return;
    const std::string compact = tree->ToString();
    // The yardstick is the compact text parsed and printed once more, not the compact text itself,
    // so both sides of the next two comparisons have been through a printing and a parse.
    const std::string reread = JToken::Parse(compact)->ToString();
    Require(JToken::Parse(tree->ToFormatString())->ToString() == reread, "indenting changes no value");
    Require(JToken::Parse(JsonUtil::Format(compact))->ToString() == reread, "laying out changes no value");
    // No parse lies between these two steps, so the result is held against the compact text
    // character by character.
    Require(JsonUtil::MergeOneLine(JsonUtil::Format(compact)) == compact, "merging undoes laying out");
}

void ReadObject(const std::string& text) {
    Accepts<Core::Exception>([&] { JsonUtil::ToJson(JsonUtil::ToObject<Record>(text)); });
}

}  // namespace

void Fuzz::Run(Core::ByteView input) {
    const std::string text(Core::AsText(input));
    ReadTokens(text);
    ReadTree(text);
    ReadObject(text);
    // This takes the raw text, whether or not it parsed above, and drops the result: only a
    // failure inside the calls matters.
    JsonUtil::MergeOneLine(JsonUtil::Format(text));
}

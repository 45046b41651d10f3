/*
 * Drives JsonWriter with short call strings and compares the text it builds, then checks
 * JsonUtil's formatting in both directions. Play turns a string into writer calls, so a test can
 * stop in the middle of a document, change a setting or reset, and go on with the same writer.
 * Open levels, a pending name and the settings therefore carry over from one Play to the next.
 * Written covers lone values, which need validation turned off.
 */
#include "data/json/json_writer.h"

#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "data/json/json_error.h"
#include "data/json/json_util.h"

namespace Tarn::Data::Json {
namespace {

using Testing::JsonError;

/// Makes one call per character: a bracket opens or closes, a digit is a value, a letter is a member name.
const std::string& Play(JsonWriter& writer, std::string_view calls) {
    for (const char call : calls) {
        switch (call) {
            case '[': writer.WriteArrayStart(); break;
            case ']': writer.WriteArrayEnd(); break;
            case '{': writer.WriteObjectStart(); break;
            case '}': writer.WriteObjectEnd(); break;
            // The cases above have taken the brackets, so this only has to part digits from
            // letters: '7' is written as the int 7, while 'a' sorts above '9' and becomes a name.
            default: call <= '9' ? writer.Write(call - '0') : writer.WritePropertyName(std::string(1, call));
        }
    }
    return writer.ToString();
}

template <class T>
std::string Written(const T& value) {
    JsonWriter writer;
    writer.Validate = false;
    writer.Write(value);
    return writer.ToString();
}

TEST(JsonWriter, WritesNumbersWithTheDigitsOfTheirType) {
    EXPECT_EQ(Written(1.0), "1.0");
    EXPECT_EQ(Written(0.1F), "0.1");
    // A float gets seven significant digits and a double fifteen, so 123456789 is rounded here.
    EXPECT_EQ(Written(123456789.0F), "1.234568E+08");
    EXPECT_EQ(Written(0.00001), "1E-05");
    EXPECT_EQ(Written(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Written(std::int64_t{-3'000'000'000}), "-3000000000");
    EXPECT_EQ(Written(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Written(Core::Decimal::Parse("1.50")), "1.50");
    EXPECT_THROW(Written(std::numeric_limits<float>::quiet_NaN()), JsonException);
    EXPECT_THROW(Written(-std::numeric_limits<double>::infinity()), JsonException);
}

TEST(JsonWriter, EscapesTextToAscii) {
    EXPECT_EQ(Written("\b\t\n\f\r\"\\/~\x01\x7Fé😀"), R"("\b\t\n\f\r\"\\/~\u0001\u007F\u00E9\uD83D\uDE00")");
    // These three bytes encode the lone surrogate U+D83D, which is written as a single escape.
    EXPECT_EQ(Written("\xED\xA0\xBD"), R"("\uD83D")");
    EXPECT_EQ(Written(std::optional<std::string>()), "null");
}

TEST(JsonWriter, PrettyFormPadsEachNameToTheLongestBeforeIt) {
    JsonWriter writer;
    writer.PrettyPrint = true;
    Play(writer, "{a[12]");
    writer.WritePropertyName("été");
    // Width is counted in characters of the unescaped name: "été" is 3 wide, so "b" gets two
    // spaces of padding before the usual one. The nested object counts afresh, so "x" gets none.
    EXPECT_EQ(Play(writer, "[]b{x1}}"),
              "{\n\t\"a\" : [\n\t\t1,\n\t\t2\n\t],\n\t\"\\u00E9t\\u00E9\" : [\n\t],\n"
              "\t\"b\"   : {\n\t\t\"x\" : 1\n\t}\n}");
}

TEST(JsonWriter, RefusesCallsThatWouldNotFormJson) {
    // In each row the last call is the refused one; the calls before it are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"[]2", "A complete JSON symbol has already been written"},
        {"{]", "Can't close an array here"},
        {"[}", "Can't close an object here"},
        {"{a}", "Can't close an object here"},
        {"{[", "Expected a property"},
        {"[a", "Can't add a property here"},
        {"{ab", "Can't add a property here"},
        {"5", "Can't add a value here"},
        {"{a12", "Can't add a value here"},
    };
    for (const auto& refused : cases) {
        JsonWriter writer;
        EXPECT_EQ(JsonError([&] { Play(writer, refused.first); }), refused.second) << refused.first;
    }
}

TEST(JsonWriter, SurvivesSurplusClosesWithoutValidation) {
    JsonWriter writer;
    writer.Validate = false;
    EXPECT_EQ(Play(writer, "]}[1]]]"), "]},[1]]]");
}

TEST(JsonWriter, ResetInMidDocumentStartsAtTheMargin) {
    JsonWriter writer;
    writer.PrettyPrint = true;
    Play(writer, "[[{a");
    writer.Reset();
    EXPECT_EQ(Play(writer, "[1]"), "[\n\t1\n]");
}

TEST(JsonWriter, IndentValueRescalesTheOpenLevelsEvenFromZero) {
    JsonWriter writer;
    writer.PrettyPrint = true;
    writer.SetIndentValue(0);
    Play(writer, "[[1");
    // Two levels are open, so the next value goes from no tabs to 2 * 2 = 4. Depth has to be kept
    // apart from the width, because a width of zero tells nothing about it.
    writer.SetIndentValue(2);
    Play(writer, "2");
    writer.SetIndentValue(1);
    EXPECT_EQ(Play(writer, "]]"), "[\n[\n1,\n\t\t\t\t2\n\t]\n]");
}

TEST(JsonWriter, WritesIntoTheCallersBufferOrStream) {
    std::string buffer = "x=";
    JsonWriter appending(buffer);
    // ToString has nothing to return when the text goes into the caller's buffer.
    EXPECT_EQ(Play(appending, "{a[12]b3}"), "");
    appending.TextWriter() << ';';
    EXPECT_EQ(buffer, R"(x={"a":[1,2],"b":3};)");

    std::ostringstream stream;
    JsonWriter streaming(&stream);
    Play(streaming, "[1");
    EXPECT_EQ(stream.str(), "[1");
    stream.setstate(std::ios::badbit);
    EXPECT_THROW(Play(streaming, "]"), Core::IoError);
    EXPECT_THROW(JsonWriter(nullptr), Core::ArgumentNullError);
}

TEST(JsonUtil, FormatBreaksLinesOutsideStringsAndMergeOneLineUndoesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"n":"a b","l":[1,"x"],"o":{"x":true}})",
         "{\n\t\"n\":\"a b\",\n\t\"l\":[1,\n\t\"x\"],\n\t\"o\":{\n\t\t\"x\":true\n\t}\n}"},
        {R"({"a":"},\" {\\","b":1})", "{\n\t\"a\":\"},\\\" {\\\\\",\n\t\"b\":1\n}"},
        {R"({"a":{}})", "{\n\t\"a\":{\n}}"},
        {"{}", "{}"},
        {R"("cut \)", R"("cut \)"},
    };
    for (const auto& [compact, formatted] : cases) {
        EXPECT_EQ(JsonUtil::Format(compact), formatted);
        // Trailing blanks are added only after a closing brace. The last case ends inside an open
        // string, where blanks would count as content.
        EXPECT_EQ(JsonUtil::MergeOneLine(formatted + (compact.back() == '}' ? " \r\n" : "")), compact);
    }
}

}  // namespace
}  // namespace Tarn::Data::Json

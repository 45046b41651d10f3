/*
 * Checks the token reader by turning everything it yields into one line of words and comparing
 * that line. Describe names a single token, Trace joins the tokens and ends with the error message
 * if reading fails, and ExpectTraces runs each text from a string and from a stream. The reader
 * scans one token ahead, so an error in the next token replaces the current one in the trace. Many
 * expected lines depend on that.
 */
#include "data/json/json_reader.h"

#include <array>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/json/json_exception.h"

namespace Tarn::Data::Json {
namespace {

std::string Describe(const JsonReader& reader) {
    // Indexed by the token's number, so the order must follow the token enumeration. A token
    // beyond the list makes at() throw.
    constexpr std::array kNames = {
        "none", "{", "name:", "}", "[", "]", "int:", "long:", "float:", "double:", "string:", "bool:", "null"};
    const auto value = [&]<class T>(T scalar) {
        // Numbers and bools are printed from the scalar itself. Other alternatives use the
        // reader's text, which must be empty for brackets and null.
        if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", scalar);
        } else {
            return reader.Text();
        }
    };
    return kNames.at(static_cast<std::size_t>(reader.Token())) + std::visit(value, reader.ScalarValue());
}

/// Every token read, and then the error, if there is one.
std::string Trace(JsonReader&& reader) {
    // Tokens read before a failure stay in the trace, so it shows how far the reader got.
    std::string trace;
    const auto add = [&](const std::string& word) { trace += trace.empty() ? word : " " + word; };
    try {
        while (reader.Read()) add(Describe(reader));
    } catch (const JsonException& error) {
        add(error.what());
    }
    return trace;
}

struct Case {
    std::string text;
    std::string trace;
};

void ExpectTraces(std::initializer_list<Case> cases) {
    for (const auto& [text, trace] : cases) {
        // The string and stream sources must behave alike, including their errors.
        EXPECT_EQ(Trace(JsonReader(text)), trace) << text;
        EXPECT_EQ(Trace(JsonReader(std::make_unique<std::istringstream>(text))), trace) << "streamed: " << text;
    }
}

std::string BadCharacter(const std::string& before, const std::string& character) {
    return before + "Invalid character '" + character + "' in input string";
}

// Punctuation is named by its character code, so "93" is a closing bracket and "44" a comma;
// numbers and literals are named by kind.
std::string BadToken(const std::string& before, const std::string& token) {
    return before + "Invalid token '" + token + "' in input string";
}

TEST(JsonReader, ReadsEveryKindOfToken) {
    // Comments count as blank space, and several roots may follow one another. Half of a surrogate
    // pair is kept as the three bytes ED A0 BD instead of being refused.
    ExpectTraces({
        {R"({"a":[1,true,false,null,""],"":{}})", "{ name:a [ int:1 bool:true bool:false null string: ] name: { } }"},
        {"\t\v\f\r\n[ 1 /* * / **/, // ]\n 2 /*/*/]//", "[ int:1 int:2 ]"},
        {R"(['a"b',"c'd"])", R"([ string:a"b string:c'd ])"},
        {R"(["\"\'\/\\\b\f\n\r\t"])", "[ string:\"'/\\\b\f\n\r\t ]"},
        {R"(["\u00e9\u4E2D\ud83d\uDE00 é"])", "[ string:é中😀 é ]"},
        {R"(["\ud83dx"])", "[ string:\xED\xA0\xBDx ]"},
        {"[1][2] {}", "[ int:1 ] [ int:2 ] { }"},
        {"", ""},
        {" /* only */ ", ""},
        {"5", ""},
    });
}

TEST(JsonReader, GivesEachNumberTheNarrowestKindThatHoldsIt) {
    // 2147483648 is one more than an int holds, so it is a long. -9223372036854775809 is one below
    // the smallest long and becomes a double, losing digits. A number too small becomes zero and
    // keeps its sign, but one too large is an error.
    ExpectTraces({
        {"[-0,2147483647,-2147483648,2147483648]", "[ int:0 int:2147483647 int:-2147483648 long:2147483648 ]"},
        {"[18446744073709551615]", "[ long:18446744073709551615 ]"},
        {"[100000000000000000000,-9223372036854775809]", "[ double:1e+20 double:-9.223372036854776e+18 ]"},
        {"[0.1,1E+2,1e39,1e-50,-1e-400]", "[ float:0.1 float:100 double:1e+39 float:0 float:-0 ]"},
        {"[1e400]", "[ Number '1e400' is out of range"},
    });
}

TEST(JsonReader, NamesTheCharacterOrTokenThatDoesNotBelong) {
    // For "[01]" even the opening bracket is missing, because the look-ahead fails before the
    // bracket is handed out. A bad escape does show the bracket: the look-ahead stops at the
    // opening quote, and the string's contents are read later.
    ExpectTraces({
        {"[01]", BadCharacter("", "1")},
        {"[.5]", BadCharacter("", ".")},
        {"[1.]", BadCharacter("", "]")},
        {"[1e+]", BadCharacter("", "]")},
        {"[1/**/]", BadCharacter("", "/")},
        {"[tru]", BadCharacter("", "]")},
        {"[/x]", BadCharacter("", "x")},
        {"[中]", BadCharacter("", "中")},
        {R"(["\x"])", BadCharacter("[ ", "x")},
        {R"(["\u12g4"])", BadCharacter("[ ", "g")},
        {"5 ", BadToken("", "Number")},
        {"true", BadToken("", "True")},
        {R"("a")", BadToken("", "34")},
        {"[1,]", BadToken("[ int:1 ", "93")},
        {"[1}", BadToken("[ int:1 ", "125")},
        {"[,1]", BadToken("[ ", "44")},
        {"{null:1}", BadToken("{ ", "Null")},
        {R"({"a" 1})", BadToken("{ name:a ", "Number")},
        {R"({"a":1,})", BadToken("{ name:a int:1 ", "125")},
    });
}

TEST(JsonReader, ReportsTextThatEndsTooSoon) {
    const std::string unfinished = "Input doesn't evaluate to proper JSON text";
    ExpectTraces({{"[1", unfinished},
                  {"[1.5e3", unfinished},
                  {"[/* ", unfinished},
                  {"[1,", "[ int:1 " + unfinished},
                  {R"(["a)", "[ " + unfinished},
                  {R"(["\u12)", "[ " + unfinished},
                  {R"(["\)", BadCharacter("[ ", "\uFFFF")}});
    // These end where the scanner still needs a character, so the end of the text is reported as
    // the character U+FFFF.
    for (const char* text : {"[0", "[1.", "[-", "[tr", "[1e", "[/"}) ExpectTraces({{text, BadCharacter("", "\uFFFF")}});
}

TEST(JsonReader, LooksExactlyOneTokenAhead) {
    ExpectTraces({{"[1] x", BadCharacter("[ int:1 ", "x")}, {"[1] 5 x", BadToken("[ int:1 ] ", "Number")}});

    // The first Read takes "[" and scans "]"; the second takes "]" and scans the next "[". So
    // three characters are consumed, the root is complete, and 'r' is left in the stream.
    std::istringstream stream("[][rest");
    JsonReader reader(&stream);
    reader.Read();
    EXPECT_FALSE(reader.EndOfJson());
    reader.Read();
    EXPECT_TRUE(reader.EndOfJson());
    EXPECT_FALSE(reader.EndOfInput());
    reader.Close();
    // After Close no token is given, not even the one already scanned.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(stream.get(), 'r');
}

TEST(JsonReader, CanBeHeldToStandardJson) {
    for (const std::string text : {"['a']", "[//\n]"}) {
        JsonReader reader(text);
        reader.SetAllowComments(false);
        reader.SetAllowSingleQuotedStrings(false);
        // The second character of each text, the quote or the slash, is the one refused. The
        // bracket before it is lost to the look-ahead.
        EXPECT_EQ(Trace(std::move(reader)), BadCharacter("", text.substr(1, 1)));
    }
}

TEST(JsonReader, RefusesAnAbsentSource) {
    // The cast picks the constructor that takes a stream pointer.
    EXPECT_THROW(JsonReader(static_cast<std::istream*>(nullptr)), Core::ArgumentNullError);
}

}  // namespace
}  // namespace Tarn::Data::Json

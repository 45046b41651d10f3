/*
 * Parses JSON with a stack of grammar symbols and one lexical token of lookahead. Each Read clears
 * the last token and runs ParseToken, which pops a symbol, lets Expand replace it until it matches
 * the lexer's token, and hands the match to Accept; this repeats until Accept reports a complete
 * JsonToken. Numbers go on to AcceptNumber, which chooses the type that Value later boxes. The end
 * of the input, Close or an exception ends the reader for good.
 */
#include "data/json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <utility>

#include <fmt/core.h>

#include "data/json/json_exception.h"
#include "platform/core/number.h"

namespace Tarn::Data::Json {
namespace {

std::istream& Present(std::istream* source) {
    if (!source) throw Core::ArgumentNullError("reader");
    return *source;
}

/// Whether the whole of `literal` is a number within the range of T.
template <class T>
bool Fits(const std::string& literal, T& number) {
    const char* end = literal.data() + literal.size();
    const auto result = std::from_chars(literal.data(), end, number);
    // std::from_chars stops at the first character it can't use: "1.5" read as an integer gives 1
    // and stops at the dot, which the comparison with the end turns down.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// The lexer works on the member, not the parameter, which has been moved from by then. This relies
// on text_ being declared ahead of lexer_.
JsonReader::JsonReader(std::string text) : text_(std::move(text)), lexer_(text_) {}

JsonReader JsonReader::InPlace(std::string_view text) {
    return JsonReader(Borrowed(), text);
}

JsonReader::JsonReader(Borrowed, std::string_view text) : lexer_(text) {}

JsonReader::JsonReader(std::istream* source) : lexer_(Present(source)) {}

// The stream is taken from owned_reader_, since source is null after the move; owned_reader_ must
// stay declared ahead of lexer_ for this.
JsonReader::JsonReader(std::unique_ptr<std::istream> source)
    : owned_reader_(std::move(source)), lexer_(Present(owned_reader_.get())) {}

JsonReader::~JsonReader() = default;

bool JsonReader::Read() {
    token_ = JsonToken::None;
    token_value_ = {};
    token_text_.clear();
    if (end_of_input_) return false;

    // After a complete document only End is left on the stack, so a new Text is stacked for the
    // next one. In "{} []" this happens on the Read that finds the "[".
    if (std::exchange(end_of_json_, false)) automaton_stack_.push_back(ParserToken::Text);
    try {
        return ParseToken();
    } catch (...) {
        Close();
        throw;
    }
}

void JsonReader::Close() {
    // With this set, Read returns before it touches the lexer, so the stream can be destroyed
    // below.
    end_of_input_ = true;
    end_of_json_ = true;
    owned_reader_.reset();
}

Core::Value JsonReader::Value() const {
    if (token_ == JsonToken::String || token_ == JsonToken::PropertyName) return token_text_;
    // The box takes the type of the variant's alternative, which is the JSON type that the mapper
    // chooses its conversion by. A Null token has no alternative set and gives an empty value.
    return std::visit(
        []<class T>(T value) -> Core::Value {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                return value;
            }
        },
        token_value_);
}

template <class... Symbols>
ParserToken JsonReader::Produce(ParserToken first, Symbols... rest) {
    // The last symbol ends up deepest: Produce(Pair, PairRest, CloseBrace) stacks CloseBrace, then
    // PairRest, and returns Pair.
    if constexpr (sizeof...(rest) > 0) automaton_stack_.push_back(Produce(rest...));
    return first;
}

// The stack is not empty here: End stays at the bottom, because Read puts a Text on top of it
// before parsing goes on.
ParserToken JsonReader::PopSymbol() {
    const ParserToken symbol = automaton_stack_.back();
    automaton_stack_.pop_back();
    return symbol;
}

bool JsonReader::ParseToken() {
    // The first call has to fetch the lookahead; later calls find it left by the one before. Input
    // without any token is a plain end, not an error.
    if (!std::exchange(read_started_, true) && !lexer_.NextToken()) {
        Close();
        return false;
    }
    for (bool complete = false; !complete;) {
        ParserToken symbol = PopSymbol();
        while (symbol != lexer_.Token()) symbol = Expand(symbol);
        complete = Accept(symbol);
        end_of_json_ = automaton_stack_.back() == ParserToken::End;
        // The lookahead is fetched even when the token is complete, so EndOfInput is already true
        // after the last token. Running out is an error unless the document has just been
        // completed.
        if (!lexer_.NextToken()) {
            if (!end_of_json_) throw JsonException("Input doesn't evaluate to proper JSON text");
            Close();
        }
    }
    return true;
}

/// The LL(1) table: applies the production of `symbol` for the current input, and returns the next symbol expected.
inline ParserToken JsonReader::Expand(ParserToken symbol) {
    using enum ParserToken;
    const ParserToken input = lexer_.Token();
    switch (symbol) {
        case Value:
            if (input == Quote) return String;
            if (input == Number || input == True || input == False || input == Null) return input;
            [[fallthrough]];
        // Whatever is not a "{" is expected to be an array, so a wrong token fails on the missing
        // "[". This is how "[1,]" is refused: the "]" meets Value, falls through to here and ends
        // in the default case.
        case Text: return input == OpenBrace ? Object : Array;
        case Object: return Produce(OpenBrace, ObjectPrime);
        case ObjectPrime: return input == CloseBrace ? CloseBrace : Produce(Pair, PairRest, CloseBrace);
        // Setting the token this early lets Accept tell a name from a string value, for which it
        // is still None at the opening quote.
        case Pair: token_ = JsonToken::PropertyName; return Produce(String, Colon, Value);
        case PairRest: return input == Comma ? Produce(Comma, Pair, PairRest) : Epsilon;
        case Array: return Produce(OpenBracket, ArrayPrime);
        case ArrayPrime: return input == CloseBracket ? CloseBracket : Produce(Value, ValueRest, CloseBracket);
        case ValueRest: return input == Comma ? Produce(Comma, Value, ValueRest) : Epsilon;
        case String: return Produce(Quote, CharSeq, Quote);
        case Epsilon: return PopSymbol();
        default: throw JsonException(input);
    }
}

/// Takes the lexer's token into the one being read, and tells whether that is now complete.
inline bool JsonReader::Accept(ParserToken terminal) {
    switch (terminal) {
        case ParserToken::OpenBrace:
        case ParserToken::OpenBracket:
            CheckNesting(++depth_);
            token_ = terminal == ParserToken::OpenBrace ? JsonToken::ObjectStart : JsonToken::ArrayStart;
            return true;
        case ParserToken::CloseBrace:
        case ParserToken::CloseBracket:
            --depth_;
            token_ = terminal == ParserToken::CloseBrace ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
            return true;
        case ParserToken::Quote:
            if (token_ == JsonToken::None) token_ = JsonToken::String;
            // The opening quote turns the flag on and returns false, so parsing goes on to the
            // text; the closing quote turns it off and completes the token.
            parser_in_string_ = !parser_in_string_;
            return !parser_in_string_;
        case ParserToken::CharSeq: lexer_.MoveStringValue(token_text_); return false;
        case ParserToken::Number: AcceptNumber(); return true;
        case ParserToken::True:
        case ParserToken::False:
            token_ = JsonToken::Boolean;
            token_value_ = terminal == ParserToken::True;
            return true;
        case ParserToken::Null: token_ = JsonToken::Null; return true;
        // Colons and commas are consumed without giving a token, and the loop in ParseToken goes
        // on.
        default: return false;
    }
}

// Tries the types in turn: 2147483647 is an Int, 2147483648 a signed Long, 9223372036854775808 an
// unsigned Long, and 18446744073709551616 a Double.
void JsonReader::AcceptNumber() {
    lexer_.MoveStringValue(token_text_);
    const auto report = [this](JsonToken token, auto value) {
        token_ = token;
        token_value_ = value;
    };

    if (std::int64_t integer = 0; Fits(token_text_, integer)) {
        return std::in_range<std::int32_t>(integer) ? report(JsonToken::Int, static_cast<std::int32_t>(integer))
                                                    : report(JsonToken::Long, integer);
    }
    if (std::any_of(token_text_.begin(), token_text_.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        // Range alone decides, not precision: digits beyond what a float holds are rounded off
        // here, while Text keeps them as written.
        if (float single = 0; Fits(token_text_, single)) return report(JsonToken::Float, single);
    } else if (std::uint64_t large = 0; Fits(token_text_, large)) {
        return report(JsonToken::Long, large);
    }

    // What is left is too large for those types, or too small for a float.
    const std::optional<double> number = Core::Number::TryParse<double>(token_text_);
    if (!number) throw JsonException(fmt::format("Number '{}' is out of range", token_text_));
    // A magnitude below 1 got here by being too small for a float, so 1e-60 is reported as a Float
    // of 0, while 1e39 is reported as a Double.
    std::abs(*number) < 1 ? report(JsonToken::Float, static_cast<float>(*number)) : report(JsonToken::Double, *number);
}

}  // namespace Tarn::Data::Json

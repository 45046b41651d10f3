#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/json/lexer.h"
#include "platform/core/reflection.h"

namespace Tarn::Data::Json {

/// What JsonReader::Read found.
enum class JsonToken {
    None,  ///< Before the first Read, and at the end of the input.
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,     ///< An integer that fits 32 bits.
    Long,    ///< An integer that fits 64 bits: signed if it can be, else unsigned.
    Float,   ///< A number with a fraction or an exponent that is within the range of a float.
    Double,  ///< Any other number within the range of a double.
    String,
    Boolean,
    Null,
};

/// Reads JSON one token at a time. The root of a document is an object or an array, and several documents may follow
/// each other. Comments and single-quoted strings are accepted unless switched off.
///
/// The reader looks one lexical token ahead, so a bad character fails the Read of the token before it.
class JsonReader {
public:
    /// The value of a number or a Boolean token.
    using Scalar = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double>;

    explicit JsonReader(std::string text);

    /// Reads `text` where it lies, without copying it. The text must outlive the reader.
    static JsonReader InPlace(std::string_view text);

    /// Reads from a stream that the caller keeps alive. Throws Core::ArgumentNullError for null.
    explicit JsonReader(std::istream* source);

    /// Reads from a stream that the reader owns, and destroys on Close. Throws Core::ArgumentNullError for null.
    explicit JsonReader(std::unique_ptr<std::istream> source);

    ~JsonReader();

    /// Advances to the next token; false once the input is exhausted. Throws JsonException for text that is not JSON,
    /// a number beyond the range of a double, or nesting beyond kMaxNesting. The reader is closed after that.
    bool Read();

    /// Ends the input early and lets go of the source.
    void Close();

    JsonToken Token() const { return token_; }

    /// The token's value, boxed; empty for a token that has none. Text and ScalarValue give it without boxing.
    Core::Value Value() const;

    /// The text of a String or a PropertyName, or a number as it was written; otherwise empty.
    const std::string& Text() const { return token_text_; }
    const Scalar& ScalarValue() const { return token_value_; }

    bool EndOfInput() const { return end_of_input_; }

    /// Whether the last Read completed a document.
    bool EndOfJson() const { return end_of_json_; }

    bool AllowComments() const { return lexer_.AllowComments; }
    void SetAllowComments(bool allow) { lexer_.AllowComments = allow; }
    bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { lexer_.AllowSingleQuotedStrings = allow; }

    /// Whether JsonMapper passes over a member that the target type lacks, rather than failing.
    bool SkipNonMembers = true;

private:
    struct Borrowed {};
    JsonReader(Borrowed, std::string_view text);

    bool ParseToken();
    ParserToken PopSymbol();
    ParserToken Expand(ParserToken symbol);
    bool Accept(ParserToken terminal);
    void AcceptNumber();

    /// Returns the first symbol of a production, and stacks the rest to come after it.
    template <class... Symbols>
    ParserToken Produce(ParserToken first, Symbols... rest);

    std::string text_;
    std::unique_ptr<std::istream> owned_reader_;
    Lexer lexer_;

    std::vector<ParserToken> automaton_stack_{ParserToken::End, ParserToken::Text};
    int depth_ = 0;
    bool read_started_ = false;
    bool parser_in_string_ = false;
    bool end_of_json_ = false;
    bool end_of_input_ = false;

    JsonToken token_ = JsonToken::None;
    Scalar token_value_;
    std::string token_text_;
};

}  // namespace Tarn::Data::Json

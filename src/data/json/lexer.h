#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "data/json/parser_token.h"

namespace Tarn::Data::Json {

/// Cuts UTF-8 text into the lexical tokens that JsonReader parses. A string is three tokens: Quote, CharSeq, Quote.
class Lexer {
public:
    /// The text must outlive the lexer.
    explicit Lexer(std::string_view text);

    /// The stream must outlive the lexer, which takes at most one character beyond the current token from it.
    explicit Lexer(std::istream& source);

    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    /// Advances to the next token. False at the end of the input, where an unfinished string, comment or number is
    /// dropped. Throws JsonException for a character that does not belong.
    bool NextToken();

    ParserToken Token() const { return token_; }

    /// The literal of the last Number, or the last CharSeq with its escapes resolved.
    const std::string& StringValue() const { return string_buffer_; }

    /// Hands StringValue over to `target` without copying it.
    void MoveStringValue(std::string& target) { target.swap(string_buffer_); }

    bool EndOfInput() const { return end_of_input_; }

    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

private:
    enum class State { BetweenTokens, InString, AtClosingQuote };

    static constexpr int kEnd = -1;

    // Each Scan returns its token, or None if the input ended first.
    ParserToken ScanToken();
    ParserToken ScanLiteral(std::string_view word, ParserToken token);
    ParserToken ScanNumber();
    ParserToken ScanCharacters();
    ParserToken OpenString();
    bool TakeEscape();
    bool TakeCodeUnit();
    void TakeDigits();
    void SkipComment();

    /// Throws for the next character.
    [[noreturn]] void Refuse();

    /// The next byte, or kEnd.
    int Peek() { return next_ != end_ || Refill() ? static_cast<unsigned char>(*next_) : kEnd; }
    bool Refill();

    /// Moves the byte that Peek returned into the token's text.
    void Take() { string_buffer_ += *next_++; }

    template <class Predicate>
    void TakeWhile(Predicate belongs);

    // The bytes at hand: the rest of a text, or one byte of a stream.
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    std::istream* reader_ = nullptr;
    char input_buffer_ = 0;

    State state_ = State::BetweenTokens;
    char quote_ = '"';
    ParserToken token_ = ParserToken::None;
    std::string string_buffer_;
    bool end_of_input_ = false;
};

}  // namespace Tarn::Data::Json

/*
 * Turns JSON text into tokens on demand, reading through a window from next_ to end_ that covers
 * either the whole text or a single byte of a stream. Each NextToken runs one step of a small
 * state machine, so a string takes three calls: opening quote, characters, closing quote. The
 * scanners look at a byte with Peek, which refills a spent window, and only then consume it. The
 * text of numbers and strings gathers in string_buffer_, which the next number or string
 * overwrites.
 */
#include "data/json/lexer.h"

#include <algorithm>
#include <istream>

#include "data/json/json_exception.h"
#include "platform/core/text.h"

namespace Tarn::Data::Json {
namespace {

/// Stands for the end of the text in an error message.
constexpr char32_t kEndCharacter = 0xFFFF;
constexpr int kCodeUnitDigits = 4;

bool IsSpace(int c) {
    // The range from '\t' to '\r' also takes in vertical tab and form feed, which standard JSON
    // does not count as white space.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsContinuationByte(int c) {
    // This also holds for a negative char, because the mask drops the sign-extended bits.
    return (c & 0xC0) == 0x80;
}

/// Appends a 16-bit unit. If it completes a surrogate pair, the two halves become one character.
void AppendUnit(std::string& text, char16_t unit) {
    constexpr std::size_t kHalfBytes = 3;
    constexpr char kHalfLead = '\xED';

    // Only a unit after a lead byte that may have begun a first half needs the round trip through UTF-16.
    if (text.size() < kHalfBytes || text[text.size() - kHalfBytes] != kHalfLead) {
        Core::Text::AppendCodePoint(text, unit);
        return;
    }
    const std::size_t from = text.size() - kHalfBytes;
    const std::u16string units = Core::Text::ToUtf16(std::string_view(text).substr(from)) + unit;
    text.resize(from);
    text += Core::Text::ToUtf8(units);
}

/// The value of a hexadecimal digit in either case, or -1.
int HexDigit(int c) {
    if (IsDigit(c)) return c - '0';
    // Setting this bit turns an upper-case letter into its lower-case form: 'F' (0x46) becomes 'f'
    // (0x66) and yields 15.
    const int lower = c | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

Lexer::Lexer(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

Lexer::Lexer(std::istream& source) : reader_(&source) {}

bool Lexer::NextToken() {
    switch (state_) {
        case State::BetweenTokens: token_ = ScanToken(); break;
        case State::InString: token_ = ScanCharacters(); break;
        case State::AtClosingQuote:
            // No Peek is needed, since ScanCharacters has already seen the quote and left it
            // unread in the window.
            ++next_;
            state_ = State::BetweenTokens;
            token_ = ParserToken::Quote;
            break;
    }
    end_of_input_ = token_ == ParserToken::None;
    return !end_of_input_;
}

bool Lexer::Refill() {
    if (!reader_) return false;
    // The one-byte buffer may be overwritten because a refill happens only once its byte is
    // consumed. An ordinary end of the stream returns false, and only a broken stream throws.
    if (!reader_->get(input_buffer_)) {
        if (reader_->bad()) throw Core::IoError("The JSON source could not be read");
        return false;
    }
    next_ = &input_buffer_;
    end_ = next_ + 1;
    return true;
}

template <class Predicate>
void Lexer::TakeWhile(Predicate belongs) {
    // A run can cross the window's end, so scanning resumes after each refill. A stream takes one
    // pass per byte, a text a single pass.
    do {
        const char* start = next_;
        next_ = std::find_if_not(start, end_, belongs);
        string_buffer_.append(start, next_ - start);
    } while (next_ == end_ && Refill());
}

void Lexer::Refuse() {
    if (Peek() == kEnd) throw JsonException(kEndCharacter);
    string_buffer_.clear();
    Take();
    // The error names a whole character, not a byte: for C3 A9 both bytes are gathered before
    // decoding.
    if (static_cast<unsigned char>(string_buffer_[0]) >= 0x80) TakeWhile(IsContinuationByte);
    std::string_view character = string_buffer_;
    throw JsonException(Core::Text::TakeCodePoint(character));
}

ParserToken Lexer::ScanToken() {
    for (;;) {
        const int c = Peek();
        switch (c) {
            case kEnd: return ParserToken::None;
            case '{':
            case '}':
            case '[':
            case ']':
            case ',':
            case ':': ++next_; return static_cast<ParserToken>(c);
            case 't': return ScanLiteral("true", ParserToken::True);
            case 'f': return ScanLiteral("false", ParserToken::False);
            case 'n': return ScanLiteral("null", ParserToken::Null);
            default: break;
        }
        if (c == '"' || (c == '\'' && AllowSingleQuotedStrings)) return OpenString();
        if (c == '-' || IsDigit(c)) return ScanNumber();

        if (IsSpace(c)) {
            ++next_;
        } else if (c == '/' && AllowComments) {
            SkipComment();
        } else {
            Refuse();
        }
    }
}

void Lexer::SkipComment() {
    ++next_;
    const int kind = Peek();
    if (kind != '/' && kind != '*') Refuse();
    ++next_;
    for (int previous = 0, c = 0; (c = Peek()) != kEnd; previous = c) {
        ++next_;
        if (kind == '/' ? c == '\n' : previous == '*' && c == '/') return;
    }
}

ParserToken Lexer::ScanLiteral(std::string_view word, ParserToken token) {
    for (const char letter : word) {
        if (Peek() != letter) Refuse();
        ++next_;
    }
    return token;
}

ParserToken Lexer::ScanNumber() {
    string_buffer_.clear();
    if (Peek() == '-') Take();
    // A leading zero stands alone: in "01" no branch takes the 1, so the check of the following
    // character refuses it.
    if (Peek() == '0') {
        Take();
        if (Peek() == kEnd) Refuse();
    } else {
        TakeDigits();
    }
    if (Peek() == '.') {
        Take();
        TakeDigits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
        Take();
        if (Peek() == '+' || Peek() == '-') Take();
        TakeDigits();
    }

    // The delimiter is only peeked at, so the next call still sees it.
    const int after = Peek();
    if (after == kEnd) return ParserToken::None;
    if (after != ',' && after != ']' && after != '}' && !IsSpace(after)) Refuse();
    return ParserToken::Number;
}

void Lexer::TakeDigits() {
    // At least one digit is required, which rejects "-", "1." and "1e5" without its 5.
    if (!IsDigit(Peek())) Refuse();
    TakeWhile([](char c) { return IsDigit(c); });
}

ParserToken Lexer::OpenString() {
    quote_ = *next_++;
    state_ = State::InString;
    return ParserToken::Quote;
}

ParserToken Lexer::ScanCharacters() {
    string_buffer_.clear();
    do {
        // Only the quote that opened the string ends it, so "it's" keeps its apostrophe. An empty
        // string still gives a CharSeq, with empty text.
        TakeWhile([quote = quote_](char c) { return c != quote && c != '\\'; });
        if (Peek() == quote_) {
            state_ = State::AtClosingQuote;
            return ParserToken::CharSeq;
        }
    } while (Peek() != kEnd && TakeEscape());
    return ParserToken::None;
}

/// False if the input ends among the digits of a code unit.
bool Lexer::TakeEscape() {
    constexpr std::string_view kLetters = R"("'/\bfnrt)";
    constexpr std::string_view kMeanings = "\"'/\\\b\f\n\r\t";

    ++next_;
    if (Peek() == 'u') return TakeCodeUnit();
    // The end of the input becomes a char that is not among the letters, so a backslash as the
    // last byte throws. Otherwise the index pairs the two tables: 'n' is at 6, where the line feed
    // stands.
    const std::size_t index = kLetters.find(static_cast<char>(Peek()));
    if (index == std::string_view::npos) Refuse();
    ++next_;
    string_buffer_ += kMeanings[index];
    return true;
}

bool Lexer::TakeCodeUnit() {
    ++next_;
    int unit = 0;
    // next_ moves on only after a digit is accepted, so Refuse reports the offending character.
    // For 0041 the unit goes 0, 0, 4, 65, which is 'A'.
    for (int i = 0; i < kCodeUnitDigits; ++i, ++next_) {
        const int c = Peek();
        if (c == kEnd) return false;
        const int digit = HexDigit(c);
        if (digit < 0) Refuse();
        unit = unit * 16 + digit;
    }
    AppendUnit(string_buffer_, static_cast<char16_t>(unit));
    return true;
}

}  // namespace Tarn::Data::Json

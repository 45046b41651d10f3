/*
 * Composes the messages of JsonException and enforces the nesting limit.
 */
#include "data/json/json_exception.h"

#include <fmt/core.h>

#include "platform/core/text.h"

namespace Tarn::Data::Json {
namespace {

/// The name of a value token; a structural character goes by its code.
std::string TokenName(ParserToken token) {
    switch (token) {
        case ParserToken::Number: return "Number";
        case ParserToken::True: return "True";
        case ParserToken::False: return "False";
        case ParserToken::Null: return "Null";
        // The message then shows a number between the quotes, not the character itself.
        default: return std::to_string(static_cast<int>(token));
    }
}

std::string CharacterText(char32_t character) {
    // fmt does not format a char32_t into a char string, so the character becomes text first.
    std::string text;
    Core::Text::AppendCodePoint(text, character);
    return text;
}

}  // namespace

JsonException::JsonException() : Exception("The JSON operation failed") {}

JsonException::JsonException(ParserToken token, std::exception_ptr inner)
    : Exception(fmt::format("Invalid token '{}' in input string", TokenName(token)), std::move(inner)) {}

JsonException::JsonException(char32_t character, std::exception_ptr inner)
    : Exception(fmt::format("Invalid character '{}' in input string", CharacterText(character)), std::move(inner)) {}

void CheckNesting(int depth) {
    // The limit itself is allowed: depth 512 passes and 513 throws. Callers that count from 1 must
    // check before they descend, or the recursion is not bounded.
    if (depth > kMaxNesting) throw JsonException(fmt::format("JSON is nested deeper than {} levels", kMaxNesting));
}

}  // namespace Tarn::Data::Json

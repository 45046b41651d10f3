#pragma once

namespace Tarn::Data::Json {

/// The symbols of the JSON grammar. A structural character stands for itself, by its code, so the named symbols
/// start above the 16-bit range.
enum class ParserToken : int {
    Quote = '"',
    Comma = ',',
    Colon = ':',
    OpenBracket = '[',
    CloseBracket = ']',
    OpenBrace = '{',
    CloseBrace = '}',

    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,  ///< The characters between the quotes of a string.
    Char,     ///< Any structural character; the lexer reports the character itself.

    Text,  ///< A whole document.
    Object,
    ObjectPrime,  ///< What follows an opening brace.
    Pair,
    PairRest,
    Array,
    ArrayPrime,  ///< What follows an opening bracket.
    Value,
    ValueRest,
    String,

    End,
    Epsilon,  ///< The empty production.
};

}  // namespace Tarn::Data::Json

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/convert.h"
#include "platform/core/encoding.h"
#include "platform/core/regex.h"

namespace Tarn::Util {

/// A text argument that may be absent (std::nullopt). Strings, literals and optional strings convert to it.
using MaybeText = std::optional<std::string_view>;

/// Tests, conversions and cuts of a text. A character is one 16-bit unit.
namespace StringExtension {

bool IsNullOrEmpty(MaybeText input);
bool IsNotNullOrEmpty(MaybeText input);

/// Numbers are read as by Core::Number::Parse, with its errors; an absent text is a Core::ArgumentNullError.
/// The tests never fail.
bool IsInt(MaybeText input);
int ToInt(MaybeText input);
bool IsFloat(MaybeText input);
float ToFloat(MaybeText input);
bool IsDouble(MaybeText input);
double ToDouble(MaybeText input);

/// Whether an entry equals `str`. An absent text equals an absent entry.
bool In(MaybeText str, const std::vector<MaybeText>& strs);

/// The number of parts between carriage returns; line feeds do not count. 0 for an absent or empty text.
int GetLines(MaybeText str);

/// The lines from `startLine` (counted from 0) to the end, or `lines` of them, without a separator after the last.
/// Throws Core::NullReferenceError for an absent or empty text, Core::IndexError for a negative start or too many
/// lines, and Core::ArgumentRangeError when that leaves no line to take.
std::string SubStringWithLine(MaybeText str, int startLine, std::string_view endStr = "\n");
std::string SubStringWithLine(MaybeText str, int startLine, int lines, std::string_view endStr = "\n");

/// Fills in "{0}", "{1:F2}" and so on, as Core::Convert::Format does.
std::string Format(std::string_view format, const std::vector<Core::Value>& args);
std::string Format(std::string_view format, const Core::Value& arg0);
std::string Format(std::string_view format, const Core::Value& arg0, const Core::Value& arg1);
std::string Format(std::string_view format, const Core::Value& arg0, const Core::Value& arg1, const Core::Value& arg2);
std::string Format(std::string_view format, const Core::Convert::FormatProvider& provider,
                   const std::vector<Core::Value>& args);

/// Whether the pattern matches anywhere. False for an absent text.
bool IsMatch(MaybeText input, std::string_view pattern);
bool IsMatch(MaybeText input, const Core::Regex& regex);

/// The first match, or the empty text.
std::string Match(MaybeText input, std::string_view pattern);
std::string Match(MaybeText input, const Core::Regex& regex);

/// Whether the text is one run of digits.
bool IsNumber(MaybeText input);

/// Whether the text is exactly one Chinese character.
bool IsChinese(MaybeText input);

/// The characters from last to first. Safe on any thread.
std::string Reverse(std::string_view str);

/// What is left of the text after passing through both encodings: a character that either lacks becomes "?".
std::string Encode(std::string_view str, const Core::Encoding& oldEncode, const Core::Encoding& newEncode);

/// The Base64 form of the gzip data of the text's UTF-8 bytes. Throws Core::ArgumentNullError for an absent text.
std::string Compress(MaybeText input);

/// The reverse of Compress. Also throws Core::FormatError for what is not Base64 or not gzip data.
std::string Decompress(MaybeText input);

}  // namespace StringExtension
}  // namespace Tarn::Util

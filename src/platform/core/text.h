#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, independent of the system's locale.
///
/// A malformed byte reads as kReplacement. Half a surrogate pair is carried as its own three bytes, so any sequence of
/// 16-bit units survives the trip to UTF-8 and back.
namespace Core::Text {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What follows the byte-order mark, or all of `text` if it begins with none.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(char16_t unit);

/// The length in 16-bit units.
int Length16(std::string_view text);

/// `length` 16-bit units from unit `start`. Throws ArgumentRangeError unless they all lie inside the text.
std::string Substring16(std::string_view text, int start, int length);

/// Unicode white space, which includes the no-break and the ideographic blank.
bool IsWhiteSpace(char32_t codePoint);

/// The part of `text` between its leading and its trailing white space.
std::string_view Trim(std::string_view text);

/// The parts between separators, empty ones included: always one more than there are separators. An empty separator
/// separates nothing.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(std::span<const std::string> parts, std::string_view separator);

/// Replaces every occurrence of `from`, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case is mapped one character to one, in every script.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Core::Text

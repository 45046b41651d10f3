#pragma once

#include <string>
#include <string_view>

/// Text inside a URL, in the style of a web form. Safe on any thread.
namespace Engine::Url {

inline constexpr std::string_view kFileScheme = "file://";

/// A blank becomes "+". Bytes outside printable ASCII, and all punctuation but ( ) * - . _ ~, become "%" and two
/// lower-case hexadecimal digits.
std::string Escape(std::string_view text);

/// The reverse. A "%" without two digits stays, and bytes that are not UTF-8 read as U+FFFD.
std::string Unescape(std::string_view text);

/// For the path of a file: a "+" stays, and so does "%00", which would cut the name short. The bytes need not be UTF-8.
std::string UnescapePath(std::string_view text);

}  // namespace Engine::Url

#pragma once

#include <string>
#include <string_view>

/// Text inside a URL, in the style of a web form. Safe on any thread.
namespace Engine::Url {

/// A blank becomes "+". Bytes outside printable ASCII, and all punctuation but ( ) * - . _ ~, become "%" and two
/// lower-case hexadecimal digits.
std::string Escape(std::string_view text);

/// The reverse. A "%" without two digits stays, and bytes that are not UTF-8 read as U+FFFD.
std::string Unescape(std::string_view text);

}  // namespace Engine::Url

/*
 * Escapes text for use in a URL and reverses it, byte by byte. Both decoders take an escape of
 * three characters or else a single character from the front until nothing is left, so a broken
 * escape is kept rather than refused.
 */
#include "platform/net/url.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "platform/core/encoding.h"

namespace Engine::Url {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";
constexpr std::size_t kEscapeLength = 3;

/// The byte that `text` begins with, if that is written as "%" and two digits.
std::optional<std::uint8_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    std::uint8_t byte = 0;
    const char* end = text.data() + kEscapeLength;
    // Both digits must be consumed: for "%4g" parsing stops at the "g", short of `end`, so it is
    // no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return byte;
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const std::uint8_t byte : Core::AsBytes(text)) {
        const auto character = static_cast<char>(byte);
        if (byte == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    Core::Bytes bytes;
    while (!text.empty()) {
        const std::optional<std::uint8_t> escape = LeadingEscape(text);
        bytes.push_back(escape.value_or(text.front() == '+' ? ' ' : text.front()));
        text.remove_prefix(escape ? kEscapeLength : 1);
    }
    return Core::Encoding::Utf8().Decode(bytes);
}

std::string UnescapePath(std::string_view text) {
    std::string path;
    while (!text.empty()) {
        // Zero stands for no escape and for "%00" alike, so the latter is copied as its three
        // plain characters. "a+b%20c" becomes "a+b c".
        const std::uint8_t escaped = LeadingEscape(text).value_or(0);
        path += escaped != 0 ? static_cast<char>(escaped) : text.front();
        text.remove_prefix(escaped != 0 ? kEscapeLength : 1);
    }
    return path;
}

}  // namespace Engine::Url

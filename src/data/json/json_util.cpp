/*
 * Reformats JSON text without parsing it. Both passes cut the text into pieces with TakePiece,
 * which keeps a string whole so that brackets, commas and blanks inside it are not acted on;
 * Format adds line starts between the pieces, and MergeOneLine leaves blank pieces out.
 */
#include "data/json/json_util.h"

namespace Tarn::Data::Json::JsonUtil {
namespace {

/// Removes the first piece from `text` and returns it: a whole string with its quotes, or any other one character.
std::string_view TakePiece(std::string_view& text) {
    std::size_t last = 0;
    if (text.front() == '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. Without a closing quote the index runs past the end, and substr cuts the piece
        // to what is left. The text must not be empty.
        for (last = 1; last < text.size() && text[last] != '"';) last += text[last] == '\\' ? 2 : 1;
    }
    const std::string_view piece = text.substr(0, last + 1);
    text.remove_prefix(piece.size());
    return piece;
}

}  // namespace

std::string Format(std::string_view text) {
    std::string result;
    std::size_t indent = 0;
    const auto start_line = [&] { result.append("\n").append(indent, '\t'); };

    for (std::string_view previous; !text.empty();) {
        const std::string_view piece = TakePiece(text);
        // Looks at the piece directly before, so a blank after "{" or "," would hide it.
        // {"a":1,"b":2} becomes four lines, with the two members one tab in.
        if (piece.front() == '"' && (previous == "{" || previous == ",")) {
            if (previous == "{") ++indent;
            start_line();
        } else if (piece == "}" && indent > 0) {
            --indent;
            start_line();
        }
        result += piece;
        previous = piece;
    }
    return result;
}

std::string MergeOneLine(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r";
    std::string result;
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text);
        // The first character is enough: a string piece starts with its quote, so it is kept with
        // the blanks inside it.
        if (kBlanks.find(piece.front()) == std::string_view::npos) result += piece;
    }
    return result;
}

}  // namespace Tarn::Data::Json::JsonUtil

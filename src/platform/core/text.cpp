/*
 * Reads, converts and edits UTF-8 text. TakeCodePoint eats one character off the front of a view
 * and AppendCodePoint writes one to the end of a string; the UTF-16 conversions, Length16, Trim
 * and the case mapping are loops over one or both. Split, Join and Replace work on plain bytes and
 * never decode.
 */
#include "platform/core/text.h"

#include <clocale>
#include <cwctype>

#include <fmt/core.h>

#include "platform/core/error.h"

namespace Core::Text {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateSpan = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The smallest character that needs 0, 1, 2 and 3 continuation bytes, and the marks of their lead bytes.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};

bool IsSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + kSurrogateSpan;
}

std::string MapCase(std::string_view text, std::wint_t (*map)(std::wint_t, locale_t)) {
    // Made on the first call and kept for the whole run. Without C.UTF-8 the C locale steps in,
    // and letters outside ASCII stay as they are.
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) AppendCodePoint(mapped, map(TakeCodePoint(text), unicode));
    return mapped;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A stray continuation byte or an impossible lead costs just this one byte, so reading picks
    // up again at the next.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = lead - kLeadMarks[following];
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text, since it may begin the next character: E2 41 reads
        // as kReplacement, then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects characters spelled with more bytes than they need, such as C0 80 for zero.
    // Surrogates pass, so that ToUtf16 gets back the lone halves that ToUtf8 wrote.
    return codePoint >= kSmallest[following] && codePoint <= kLastCodePoint ? codePoint : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint > kLastCodePoint) codePoint = kReplacement;
    // Counts down to the first size that fits; kSmallest[0] is 0, which ends the loop at the
    // latest. 0x20AC stops at 2, and its bytes are E2 82 AC.
    int following = 3;
    while (codePoint < kSmallest[following]) --following;
    text += static_cast<char>(kLeadMarks[following] | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + (codePoint - kFirstPaired) / kSurrogateSpan);
            // No subtraction is needed here, as kFirstPaired is a multiple of kSurrogateSpan:
            // 0x1F600 gives 0xD83D, then 0xDE00.
            units += static_cast<char16_t>(kLowSurrogates + codePoint % kSurrogateSpan);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // Only a high half directly followed by a low one is joined, and ++i then skips the
        // second.
        if (IsSurrogate(codePoint, kHighSurrogates) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], kLowSurrogates)) {
            codePoint = kFirstPaired + (codePoint - kHighSurrogates) * kSurrogateSpan + (units[++i] - kLowSurrogates);
        }
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::string ToUtf8(char16_t unit) {
    return ToUtf8(std::u16string_view(&unit, 1));
}

int Length16(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCodePoint(text) < kFirstPaired ? 1 : 2;
    return length;
}

std::string Substring16(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    // Subtracting avoids the overflow that start + length could cause. A start past the end makes
    // the right side negative, so even length 0 throws; a start exactly at the end allows it.
    if (start < 0 || length < 0 || length > std::ssize(units) - start) {
        throw ArgumentRangeError(
            fmt::format("{} characters from index {} do not fit a text of {}", length, start, units.size()));
    }
    return ToUtf8(std::u16string_view(units).substr(start, length));
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view kSingles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           kSingles.find(codePoint) != std::u32string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    // The end moves past each character that is not blank, so blanks between words stay in. If all
    // is blank, begin stays null and the used-up, empty text is returned.
    while (!text.empty()) {
        const char* at = text.data();
        if (IsWhiteSpace(TakeCodePoint(text))) continue;
        if (!begin) begin = at;
        end = text.data();
    }
    return begin ? std::string_view(begin, end) : text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator must skip the loop: find would match it at 0 each time and the text would
    // never shrink.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // The new text is not searched again: replacing "aa" by "b" in "aaa" splits into "" and "a",
    // which join to "ba".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

}  // namespace Core::Text

/*
 * Wraps PCRE2 for UTF-8 text. The constructor compiles the pattern once, and Groups runs the
 * search on which IsMatch and Match are built. Each search allocates its own match data and only
 * reads the compiled pattern, which is what lets threads share it.
 */
#include "platform/core/regex.h"

#include <array>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include "platform/core/error.h"

namespace Core {
namespace {

constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_MATCH_INVALID_UTF;

PCRE2_SPTR Units(std::string_view text) {
    // The data of an empty view may be null.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Explain(int error) {
    std::array<char, 256> message{};
    pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(message.data()), message.size());
    return message.data();
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(pattern), pattern.size(), kOptions, &error, &offset, nullptr);
    if (!code) throw ArgumentError(fmt::format("Bad pattern '{}' at {}: {}", pattern, offset, Explain(error)));
    code_ = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::optional<std::string> Regex::Match(std::string_view text) const {
    std::vector<std::string> groups = Groups(text);
    return groups.empty() ? std::nullopt : std::optional(std::move(groups.front()));
}

std::vector<std::string> Regex::Groups(std::string_view text) const {
    const auto* code = static_cast<const pcre2_code*>(code_.get());
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int used = pcre2_match(code, Units(text), text.size(), 0, 0, match.get(), nullptr);
    if (used == PCRE2_ERROR_NOMATCH) return {};
    if (used < 0) throw InvalidOperationError("Cannot match the pattern: " + Explain(used));

    // Sized by the pattern, while used ends at the last group that took part. For (a)|(b) on "a"
    // there are 3 entries and used is 2, so the last one stays empty.
    std::vector<std::string> groups(pcre2_get_ovector_count(match.get()));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    for (int group = 0; group < used; ++group, bounds += 2) {
        // A group can also be skipped before a used one, as the first is for (a)|(b) on "b".
        if (bounds[0] != PCRE2_UNSET) groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
    }
    return groups;
}

}  // namespace Core

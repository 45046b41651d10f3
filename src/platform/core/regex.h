#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// A compiled regular expression over UTF-8, in the Perl syntax with \uXXXX escapes. \d, \w and \s follow Unicode.
/// Copies share the compiled form, and any number of threads may match at once. A match that would backtrack without
/// end throws InvalidOperationError.
class Regex {
public:
    /// Throws ArgumentError for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether the expression matches anywhere in `text`.
    bool IsMatch(std::string_view text) const { return !Groups(text).empty(); }

    /// The text of the first match.
    std::optional<std::string> Match(std::string_view text) const;

    /// The first match followed by each of its groups, an unused group as the empty text. Empty without a match.
    std::vector<std::string> Groups(std::string_view text) const;

private:
    std::shared_ptr<const void> code_;
};

}  // namespace Core

/*
 * Shortens numbers by dividing by 1000 and counting the steps. Compose then joins sign, digits and
 * suffix for both overloads.
 */
#include "vek/text_util.h"

#include <array>
#include <cmath>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Vek::TextUtil {
namespace {

constexpr int kStep = 1000;
constexpr std::array unitStrs{"K", "M", "B", "G", "T"};
constexpr char32_t startUnit = 'a';
constexpr std::size_t kLetterCount = 26;

std::string Letter(std::size_t index) {
    std::string letter;
    Core::Text::AppendCodePoint(letter, startUnit + static_cast<char32_t>(index));
    return letter;
}

// Steps 1 to 5 give K to T. After that come letter pairs: step 6 is index 0, "Aa"; step 31 is
// "Az"; step 32 is index 26, "Ba". The pairs end with "Zz" at step 681.
std::string Suffix(std::size_t steps) {
    if (steps == 0) return {};
    if (steps <= unitStrs.size()) return unitStrs[steps - 1];
    const std::size_t index = steps - unitStrs.size() - 1;
    return Core::Text::ToUpper(Letter(index / kLetterCount)) + Letter(index % kLetterCount);
}

std::string Compose(double magnitude, std::size_t steps, bool sign, bool negative) {
    const char* pattern = magnitude < 10 ? "#,0.00" : magnitude < 100 ? "#,0.0" : "#,0";
    // Zero counts as positive, so with `sign` it becomes "+0.00".
    const char* prefix = !sign ? "" : negative ? "-" : "+";
    return prefix + Core::Number::Format(magnitude, pattern) + Suffix(steps);
}

}  // namespace

std::string ToShortString(double value, bool sign) {
    // Must come first: dividing infinity never brings it below the limit, so the loop would not
    // end.
    if (!std::isfinite(value)) return Core::Number::ToText(value);
    double magnitude = std::abs(value);
    std::size_t steps = 0;
    // The comparison is strict: 1000 stays "1,000", while 1001 becomes "1.00K".
    for (; magnitude > kStep; ++steps) magnitude /= kStep;
    return Compose(magnitude, steps, sign, value < 0);
}

std::string ToShortString(const Core::BigInt& value, bool sign) {
    Core::BigInt rest = value.Abs();
    Core::BigInt previous = rest;
    std::size_t steps = 0;
    for (; rest > kStep; ++steps) {
        // Keeps the value from before the last whole division, so that the final one is done in
        // double and keeps its decimals: 1,234,567 leaves previous 1234 and rest 1, which gives
        // 1.23M.
        previous = rest;
        rest = rest / kStep;
    }
    return Compose(previous.ToDouble() / (steps > 0 ? kStep : 1), steps, sign, value < 0);
}

std::string RateToString(float rate) {
    return Core::Number::Format(rate * 100, "#,0") + "%";
}

}  // namespace Vek::TextUtil

/*
 * Keeps a decimal as exact digits plus a number of places, and makes sure that both together fit a
 * 96-bit whole number. Floating-point values and products are first written as text and then go
 * through Parse, so the rounding and the overflow check sit in one place, the constructor from
 * Digits. Multiplication and comparison borrow BigInt, by way of Shifted.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/big_int.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/reflection.h"

namespace Core {
namespace {

constexpr int kMaxPlaces = 28;
constexpr std::string_view kLargest = "79228162514264337593543950335";  // 2^96 - 1

// Without its point the number has point + places digits. Only at 29 digits must the values be
// compared, and there plain text order serves, because the digits start at the same position and
// dropped trailing zeros change nothing.
bool Fits(const Digits& number, int places) {
    const int length = number.point + places;
    if (length != std::ssize(kLargest)) return length < std::ssize(kLargest);
    return number.digits <= kLargest;
}

template <class Real>
Decimal FromReal(Real value, std::string_view pattern) {
    // Formatted before the check so that the message can show the infinity or NaN.
    const std::string text = Number::Format(value, pattern);
    if (!std::isfinite(value)) throw OverflowError(text + " is outside the range of a decimal");
    return Decimal::Parse(text);
}

}  // namespace

Decimal::Decimal(double value) : Decimal(FromReal(value, "G15")) {}

Decimal::Decimal(float value) : Decimal(FromReal(value, "G7")) {}

Decimal::Decimal(const Digits& exact) {
    for (places_ = std::min(exact.writtenDecimals, kMaxPlaces); places_ >= 0; --places_) {
        // Each try starts again from the exact digits. Rounding a rounded number could go wrong:
        // 0.445 to two places and then to one gives 0.5, but directly 0.4.
        number_ = exact;
        number_.Round(places_);
        if (Fits(number_, places_)) return;
    }
    throw OverflowError(exact.General(1) + " is outside the range of a decimal");
}

Decimal Decimal::Parse(std::string_view text) {
    const std::optional<Digits> exact = Digits::Parse(text);
    if (!exact) throw FormatError(fmt::format("'{}' is not a number", text));
    return Decimal(*exact);
}

std::string Decimal::ToText(std::string_view pattern) const {
    return pattern.empty() ? number_.Plain(places_) : number_.Format(pattern);
}

double Decimal::ToDouble() const {
    return Number::Parse<double>(ToText());
}

std::int64_t Decimal::ToInt64() const {
    return Number::Parse<std::int64_t>((number_.negative ? "-" : "") + number_.Whole());
}

Decimal Decimal::RoundHalfEven() const {
    Digits whole = number_;
    const bool halfAboveEven = whole.Fraction() == "5" && (whole.Whole().back() - '0') % 2 == 0;
    // The constructor takes halves away from zero, so an exact half above an even digit is lowered
    // first: 2.5 becomes 2.4 and gives 2, while 3.5 is left alone and gives 4.
    if (halfAboveEven) whole.digits.back() = '4';
    whole.writtenDecimals = 0;
    return Decimal(whole);
}

BigInt Decimal::Shifted(int places) const {
    return BigInt::Parse((number_.negative ? "-" : "") + number_.Whole() + number_.Fraction(places));
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const BigInt product = a.Shifted(a.places_) * b.Shifted(b.places_);
    // The places add up: 1.50 * 0.2 is 150 * 2 = 300, read as "300E-3", which gives 0.300.
    return Decimal::Parse(fmt::format("{}E-{}", product.ToText(), a.places_ + b.places_));
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // At 28 places both points line up, so 1.5 and 1.50 become the same whole number.
    return a.Shifted(kMaxPlaces) <=> b.Shifted(kMaxPlaces);
}

void Decimal::Describe(TypeBuilder<Decimal>& type) {
    type.Name("Core.Decimal").ValueType();
    type.ConvertsFrom<std::string>([](const std::string& text) { return Parse(text); });
}
[[maybe_unused]] static const bool kRegistered = Types::Register(TypeOf<Decimal>(), "Core");

}  // namespace Core

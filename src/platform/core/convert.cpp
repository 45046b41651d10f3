/*
 * Converts boxed values mostly by way of text or Decimal, which saves a routine for every pair of
 * types. Coerce settles null, exact matches and unsupported types, then BetweenBuiltIns picks a
 * path by the kinds of source and target. FromText tries enumerators and class conversions before
 * it falls back on Coerce. ToText goes the other way and also serves Format, unless a provider
 * supplies the text.
 */
#include "platform/core/convert.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/number.h"
#include "platform/core/regex.h"
#include "platform/core/text.h"

namespace Core::Convert {
namespace {

bool IsNumber(const Type& type) {
    return type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Float || type == TypeOf<Decimal>();
}

// Enumerations are not among them, so Coerce returns one unchanged for its own type and refuses it
// for others.
bool IsBuiltIn(const Type& type) {
    return IsNumber(type) || type.Kind() == TypeKind::Bool || type.Kind() == TypeKind::Char ||
           type.Kind() == TypeKind::String || type == TypeOf<DateTime>();
}

[[noreturn]] void Refuse(std::string_view source, const Type& target) {
    throw InvalidCastError(fmt::format("Cannot convert {} to {}", source, target.FullName()));
}

/// The low bits of `number` that a `type` holds.
std::uint64_t BitsOf(std::int64_t number, const Type& type) {
    // A one-byte type shifts the mask by 56 bits, so -1 becomes 255. The size must be from 1 to 8
    // bytes, as a shift by 64 is undefined.
    return static_cast<std::uint64_t>(number) & (UINT64_MAX >> (sizeof number - type.Size()) * CHAR_BIT);
}

/// For bool, characters, integers and enumerations.
std::string IntegerText(const Value& value, std::string_view pattern = {}) {
    const Type& type = *value.GetType();
    const std::int64_t number = type.ToInteger(value);
    // A large unsigned 64-bit number is negative as an int64_t, so its digits come from the bits:
    // -1 is written as 18446744073709551615.
    const std::string decimal = type.IsSigned() ? std::to_string(number) : std::to_string(BitsOf(number, type));
    return Number::Detail::FormatInteger(decimal, BitsOf(number, type), pattern);
}

/// For characters, integers and enumerations.
Value ParseInteger(std::string_view text, const Type& target) {
    const std::int64_t number = target.IsSigned() ? Number::Parse<std::int64_t>(text)
                                                  : static_cast<std::int64_t>(Number::Parse<std::uint64_t>(text));
    Value result = target.FromInteger(number);
    // Reading the value back reveals a loss: 300 in an unsigned byte comes back as 44 and throws.
    if (target.ToInteger(result) != number) {
        throw OverflowError(fmt::format("{} is outside the range of {}", text, target.FullName()));
    }
    return result;
}

Value ParseBuiltIn(std::string_view text, const Type& target) {
    if (target.Kind() == TypeKind::Integer) return ParseInteger(text, target);
    if (target == TypeOf<bool>()) return Number::Parse<bool>(text);
    if (target == TypeOf<float>()) return Number::Parse<float>(text);
    if (target == TypeOf<double>()) return Number::Parse<double>(text);
    if (target == TypeOf<Decimal>()) return Decimal::Parse(text);
    if (target == TypeOf<DateTime>()) return DateTime::Parse(text);
    if (target != TypeOf<char16_t>()) return text;
    // Counted in UTF-16 units, so a character that needs a surrogate pair, such as an emoji, is
    // refused.
    if (Text::Length16(text) != 1) throw FormatError(fmt::format("'{}' is not a single character", text));
    return Text::ToUtf16(text).front();
}

Value ParseEnumerator(std::string_view text, const Type& target) {
    const auto& all = target.Enumerators();
    // An exact match goes first, so that names differing only in case stay apart: with Red and RED
    // declared in that order, "RED" finds the second and "red" the first. A text that is no name
    // is read as a number, which need not belong to an enumerator.
    auto found = std::find_if(all.begin(), all.end(), [&](const Enumerator& each) { return each.name == text; });
    if (found == all.end()) {
        found = std::find_if(all.begin(), all.end(),
                             [&](const Enumerator& each) { return Text::EqualsIgnoreCase(each.name, text); });
    }
    return found == all.end() ? ParseInteger(text, target) : target.FromInteger(found->number);
}

Value NarrowToFloat(double number) {
    const auto narrowed = static_cast<float>(number);
    // 1e39 becomes infinite as a float and throws, while a source that is already infinite passes
    // through.
    if (std::isinf(narrowed) && !std::isinf(number)) Number::Detail::ThrowOverflow(Number::ToText(number));
    return narrowed;
}

Value FromReal(const Value& value, const Type& target) {
    const float* single = value.TryGet<float>();
    const double number = single ? *single : value.As<double>();
    if (target == TypeOf<bool>()) return number != 0;
    if (target == TypeOf<float>()) return NarrowToFloat(number);
    if (target == TypeOf<double>()) return number;
    // Each width has its own constructor, because a float of 0.1 widened to double reads
    // 0.10000000149011612.
    if (target == TypeOf<Decimal>()) return single ? Decimal(*single) : Decimal(number);
    const double whole = Number::RoundHalfEven(number);
    // Negative numbers go through the signed type and the rest through the unsigned one, so that
    // 1e19, too large for int64_t, still reaches a 64-bit unsigned target. Halves were rounded to
    // even before: 2.5 gives 2 and 3.5 gives 4.
    return ParseInteger(whole < 0 ? std::to_string(Number::Truncate<std::int64_t>(whole))
                                  : std::to_string(Number::Truncate<std::uint64_t>(whole)),
                        target);
}

/// From a bool, an integer or a Decimal, all of which a Decimal holds exactly.
Value FromExact(const Value& value, const Type& target) {
    const Decimal number = value.Is<Decimal>() ? value.As<Decimal>() : Decimal::Parse(IntegerText(value));
    // Tested as a number, since ParseBuiltIn would read the digits as the text of a bool.
    if (target == TypeOf<bool>()) return number != 0;
    // Only integer targets are rounded, as ParseInteger needs a whole number; the others get every
    // digit.
    return ParseBuiltIn((target.Kind() == TypeKind::Integer ? number.RoundHalfEven() : number).ToText(), target);
}

Value BetweenBuiltIns(const Value& value, const Type& source, const Type& target) {
    const auto between = [&](TypeKind a, TypeKind b) { return source.Kind() == a && target.Kind() == b; };
    const auto counts = [](const Type& type) { return IsNumber(type) || type.Kind() == TypeKind::Bool; };
    if (target.Kind() == TypeKind::String) return ToText(value);
    if (source.Kind() == TypeKind::String) return ParseBuiltIn(*value.TryGet<std::string>(), target);
    // Goes by character code, not by digit: '7' becomes 55. Text was handled above, where "7"
    // becomes 7.
    if (between(TypeKind::Char, TypeKind::Integer) || between(TypeKind::Integer, TypeKind::Char)) {
        return ParseInteger(IntegerText(value), target);
    }
    // Refuses what is left, such as a character to a bool or a DateTime to a number.
    if (!counts(source) || !counts(target)) Refuse(source.FullName(), target);
    return source.Kind() == TypeKind::Float ? FromReal(value, target) : FromExact(value, target);
}

std::string EnumeratorText(const Value& value) {
    const std::int64_t number = value.GetType()->ToInteger(value);
    for (const Enumerator& enumerator : value.GetType()->Enumerators()) {
        // When several names share a number, the first one declared wins. A number without a name
        // is written as digits, which FromText can read back.
        if (enumerator.number == number) return enumerator.name;
    }
    return IntegerText(value);
}

std::string ClassText(const Value& value, std::string_view pattern) {
    if (const auto* decimal = value.TryGet<Decimal>()) return decimal->ToText(pattern);
    if (const auto* time = value.TryGet<DateTime>()) return time->ToText(pattern);
    if (const auto* object = value.TryGet<Object>()) return object->ToString();
    for (const Method* method : value.GetType()->FindMethods("ToString")) {
        // Only an overload without parameters will do. Its result is itself a Value, so it goes
        // through ToText again, and null gives an empty text.
        if (method->Parameters().empty()) return ToText(method->Invoke(value));
    }
    return value.GetType()->FullName();
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const Value> arguments, const FormatProvider& provider) {
    // The groups are index, width and pattern: "0,-5:0.0" gives 0, -5 and "0.0". Six digits at
    // most keep both numbers within an int.
    static const Regex form("^([0-9]{1,6}) *(?:, *(-?[0-9]{1,6}) *)?(?::([^{]*))?$");
    const std::vector<std::string> groups = form.Groups(item);
    if (groups.empty()) throw FormatError(fmt::format("'{{{}}}' is not a format item", item));
    const auto index = Number::Parse<std::size_t>(groups[1]);
    // A missing width leaves the group empty and counts as 0, which means no padding.
    const int width = Number::TryParse<int>(groups[2]).value_or(0);
    const std::string& pattern = groups[3];
    if (index >= arguments.size()) throw FormatError(fmt::format("There is no argument {} to format", index));

    const std::optional<std::string> provided = provider ? provider(arguments[index], pattern) : std::nullopt;
    const std::string text = provided ? *provided : ToText(arguments[index], pattern);
    // A text longer than the width is kept whole, as the count stops at 0. "abc" with width -5
    // gets two spaces after it, and with 5 two before it.
    const std::string padding(std::max(std::abs(width) - Text::Length16(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

Value Coerce(const Value& value, const Type& target) {
    if (value.IsNull()) {
        if (target.IsValueType()) Refuse("null", target);
        return {};
    }
    const Type& source = *value.GetType();
    // An optional or pointer is compared by the type inside it, so an int for an optional int is
    // returned as it is.
    const Type& plain = target.Unwrapped();
    if (source == plain || (IsBuiltIn(source) && plain.Kind() == TypeKind::Any)) return value;
    if (!IsBuiltIn(source) || !IsBuiltIn(plain)) Refuse(source.FullName(), target);
    return BetweenBuiltIns(value, source, plain);
}

Value FromText(std::string_view text, const Type& target) {
    if (target.Kind() == TypeKind::Optional && text.empty()) return {};
    const Type& plain = target.Unwrapped();
    // Has to come before Coerce, which refuses enumerations.
    if (plain.Kind() == TypeKind::Enum) return ParseEnumerator(Text::Trim(text), plain);
    for (const Conversion& conversion : plain.Conversions()) {
        if (conversion.from() == TypeOf<std::string>()) return conversion.Apply(text);
    }
    return Coerce(text, target);
}

std::string ToText(const Value& value, std::string_view pattern) {
    if (value.IsNull()) return {};
    switch (value.GetType()->Kind()) {
        case TypeKind::Bool: return Number::ToText(value.As<bool>());
        case TypeKind::Char: return Text::ToUtf8(value.As<char16_t>());
        case TypeKind::Integer: return IntegerText(value, pattern);
        case TypeKind::Float:
            return value.Is<float>() ? Number::Format(value.As<float>(), pattern)
                                     : Number::Format(value.As<double>(), pattern);
        case TypeKind::String: return value.As<std::string>();
        case TypeKind::Enum: return EnumeratorText(value);
        default: return ClassText(value, pattern);
    }
}

std::string Format(std::string_view format, std::span<const Value> arguments, const FormatProvider& provider) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::string_view rest = format.substr(at);
        // Doubled braces are tested before items, so "{{0}}" gives "{0}" and uses no argument. The
        // extra step of `at` skips the second brace.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += format[++at];
        } else if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
        } else {
            const std::size_t close = rest.find('}');
            // Position 0 is a lone closing brace, and npos an item that is never closed. Both must
            // be ruled out before close - 1 is used as a length.
            if (close == 0 || close == rest.npos) throw FormatError(fmt::format("Unmatched brace in '{}'", format));
            text += FormatItem(rest.substr(1, close - 1), arguments, provider);
            // Stops on the closing brace, which the loop then steps past.
            at += close;
        }
    }
    return text;
}

}  // namespace Core::Convert

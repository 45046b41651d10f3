#include "foundation/util/string_extension.h"

#include <algorithm>
#include <mutex>

#include <fmt/core.h>

#include "foundation/util/compress_util.h"
#include "foundation/util/regex_util.h"
#include "platform/core/digest.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Tarn::Util::StringExtension {
namespace {

std::string_view Required(MaybeText text) {
    if (!text) throw Core::ArgumentNullError("The text is absent");
    return *text;
}

/// Without a count, all lines from `startLine` on.
std::string TakeLines(MaybeText str, std::int64_t startLine, std::optional<int> count, std::string_view endStr) {
    if (IsNullOrEmpty(str)) throw Core::NullReferenceError("The text is absent or empty");
    const std::vector<std::string> parts = Core::Text::Split(*str, endStr);
    const std::int64_t lines = count ? *count : std::ssize(parts) - startLine;
    if (startLine < 0 || startLine + lines > std::ssize(parts)) {
        throw Core::IndexError(
            fmt::format("startLine = {},\tlines = {},\t Line Count : {}.", startLine, lines, parts.size()));
    }
    if (lines <= 0) throw Core::ArgumentRangeError("There is no line to take");
    return Core::Text::Join(std::span(parts).subspan(startLine, lines), endStr);
}

}  // namespace

bool IsNullOrEmpty(MaybeText input) {
    return !input || input->empty();
}

bool IsNotNullOrEmpty(MaybeText input) {
    return !IsNullOrEmpty(input);
}

bool IsInt(MaybeText input) {
    return input && Core::Number::TryParse<int>(*input);
}

int ToInt(MaybeText input) {
    return Core::Number::Parse<int>(Required(input));
}

bool IsFloat(MaybeText input) {
    return input && Core::Number::TryParse<float>(*input);
}

float ToFloat(MaybeText input) {
    return Core::Number::Parse<float>(Required(input));
}

bool IsDouble(MaybeText input) {
    return input && Core::Number::TryParse<double>(*input);
}

double ToDouble(MaybeText input) {
    return Core::Number::Parse<double>(Required(input));
}

bool In(MaybeText str, const std::vector<MaybeText>& strs) {
    return std::find(strs.begin(), strs.end(), str) != strs.end();
}

int GetLines(MaybeText str) {
    return IsNullOrEmpty(str) ? 0 : static_cast<int>(std::count(str->begin(), str->end(), '\r')) + 1;
}

std::string SubStringWithLine(MaybeText str, int startLine, std::string_view endStr) {
    return TakeLines(str, startLine, std::nullopt, endStr);
}

std::string SubStringWithLine(MaybeText str, int startLine, int lines, std::string_view endStr) {
    return TakeLines(str, startLine, lines, endStr);
}

std::string Format(std::string_view format, const std::vector<Core::Value>& args) {
    return Core::Convert::Format(format, args);
}

std::string Format(std::string_view format, const Core::Value& arg0) {
    return Core::Convert::Format(format, {&arg0, 1});
}

std::string Format(std::string_view format, const Core::Value& arg0, const Core::Value& arg1) {
    return Format(format, std::vector{arg0, arg1});
}

std::string Format(std::string_view format, const Core::Value& arg0, const Core::Value& arg1, const Core::Value& arg2) {
    return Format(format, std::vector{arg0, arg1, arg2});
}

std::string Format(std::string_view format, const Core::Convert::FormatProvider& provider,
                   const std::vector<Core::Value>& args) {
    return Core::Convert::Format(format, args, provider);
}

bool IsMatch(MaybeText input, std::string_view pattern) {
    return input && IsMatch(input, Core::Regex(pattern));
}

bool IsMatch(MaybeText input, const Core::Regex& regex) {
    return input && regex.IsMatch(*input);
}

std::string Match(MaybeText input, std::string_view pattern) {
    return input ? Match(input, Core::Regex(pattern)) : "";
}

std::string Match(MaybeText input, const Core::Regex& regex) {
    return input ? regex.Match(*input).value_or("") : "";
}

bool IsNumber(MaybeText input) {
    return IsNotNullOrEmpty(input) && Match(input, RegexUtil::RegexNumber) == *input;
}

bool IsChinese(MaybeText input) {
    // Comparing the match keeps out a final line feed, which "$" lets pass.
    return IsNotNullOrEmpty(input) && Match(input, RegexUtil::RegexChinese) == *input;
}

std::string Reverse(std::string_view str) {
    static std::mutex mutex;
    static std::u16string StringBuilder;
    const std::u16string units = Core::Text::ToUtf16(str);
    const std::lock_guard lock(mutex);
    StringBuilder.assign(units.rbegin(), units.rend());
    return Core::Text::ToUtf8(StringBuilder);
}

std::string Encode(std::string_view str, const Core::Encoding& oldEncode, const Core::Encoding& newEncode) {
    return newEncode.Decode(newEncode.Encode(oldEncode.Decode(oldEncode.Encode(str))));
}

std::string Compress(MaybeText input) {
    return Core::ToBase64(CompressUtil::Compress(Core::AsBytes(Required(input))));
}

std::string Decompress(MaybeText input) {
    return Core::Encoding::Utf8().Decode(CompressUtil::Decompress(Core::FromBase64(Required(input))));
}

}  // namespace Tarn::Util::StringExtension

/*
 * Builds an expression tree by recursive splitting. Parse trims a text and swaps its outermost
 * brackets for tokens, ParseOperators cuts it at the loosest operator present, and each piece goes
 * back to Parse until ParseOperand finds a call, constant, number or parameter. A token leads back
 * to its stored content, which is parsed the same way. The bracket store and the expression being
 * built are members shared by all these calls, so one parser can handle only one text at a time.
 */
#include "foundation/maths/expression_parser.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Tarn::Maths {
namespace {

using Arguments = std::vector<double>;
using ParseException = ExpressionParser::ParseException;

constexpr auto kNowhere = std::string_view::npos;
constexpr const char* kBadToken = "Can't parse substitude token";

constexpr std::pair<const char*, double (*)(double)> kUnaryFunctions[] = {
    {"sqrt", std::sqrt},    {"abs", std::fabs},        {"ln", std::log},    {"floor", std::floor},
    {"ceiling", std::ceil}, {"round", std::nearbyint}, {"sin", std::sin},   {"cos", std::cos},
    {"tan", std::tan},      {"asin", std::asin},       {"acos", std::acos}, {"atan", std::atan},
};

// min and max pass on a not-a-number from either side, so that a failed step never hides in a result.
constexpr std::pair<const char*, double (*)(double, double)> kBinaryFunctions[] = {
    {"atan2", std::atan2},
    {"min", [](double a, double b) { return a < b || std::isnan(a) ? a : b; }},
    {"max", [](double a, double b) { return a > b || std::isnan(a) ? a : b; }},
};

// The zero for a missing argument makes "atan2(1)" the same as "atan2(1, 0)".
double Argument(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : 0;
}

// A draw of 0.25 with bounds 10 and 20 gives 10 + 0.25 * 10 = 12.5, and with the single bound 20
// it gives 5. Any other number of bounds returns the draw unscaled.
double ScaleDraw(double draw, const Arguments& bounds) {
    if (bounds.size() == 2) return bounds[0] + draw * (bounds[1] - bounds[0]);
    return bounds.size() == 1 ? draw * bounds[0] : draw;
}

bool Holds(std::string_view text, char character) {
    return text.find(character) != kNowhere;
}

/// The place of the ")" that closes the "(" at `open`, or kNowhere.
std::size_t FindClosingBracket(std::string_view text, std::size_t open) {
    // The character at `open` raises the depth to 1 before a ")" can lower it, so the unsigned
    // count does not wrap. In "(a(b)c)d" the depth runs 1, 2, 1, 0 and the result is 6.
    std::size_t depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return kNowhere;
}

/// Only digits, a point and an exponent make a number here, which leaves words such as "Infinity" free as names.
std::optional<double> ReadNumber(std::string_view text) {
    if (text.find_first_not_of("0123456789.eE") != kNowhere) return std::nullopt;
    return Core::Number::TryParse<double>(text);
}

// A single member needs no sum around it, so "-5" becomes just a negation. With no members, as for
// a lone "+", the sum is empty and its value is 0.
ValueNode SumOf(const ValueNodes& members) {
    return members.size() == 1 ? members.front() : std::make_shared<OperationSum>(members);
}

// A list spreads into separate arguments, even through extra brackets: "max((1, 2))" gets two
// arguments, just like "max(1, 2)".
ValueNodes AsArguments(const ValueNode& node) {
    const auto* list = dynamic_cast<const MultiParameterList*>(node.get());
    return list ? list->Parameters() : ValueNodes{node};
}

}  // namespace

ExpressionParser::ExpressionParser() {
    AddConst("PI", [] { return std::numbers::pi; });
    AddConst("e", [] { return std::numbers::e; });
    // The lambdas may hold references to the entries, because the tables have static storage and
    // outlive every parser and expression.
    for (const auto& entry : kUnaryFunctions) {
        AddFunc(entry.first, [&entry](const Arguments& a) { return entry.second(Argument(a, 0)); });
    }
    for (const auto& entry : kBinaryFunctions) {
        AddFunc(entry.first, [&entry](const Arguments& a) { return entry.second(Argument(a, 0), Argument(a, 1)); });
    }
    // Copies of this function, including those inside parsed expressions, share one generator
    // through the pointer and so continue a single sequence.
    AddFunc("rnd", [random = std::make_shared<Core::Random>()](const Arguments& bounds) {
        return ScaleDraw(random->NextDouble(), bounds);
    });
}

void ExpressionParser::AddFunc(const std::string& aName, ExpressionDelegate aMethod) {
    _mFuncs[aName] = std::move(aMethod);
}

void ExpressionParser::AddConst(const std::string& aName, Constant aMethod) {
    _mConsts[aName] = std::move(aMethod);
}

void ExpressionParser::RemoveFunc(const std::string& aName) {
    _mFuncs.erase(aName);
}

void ExpressionParser::RemoveConst(const std::string& aName) {
    _mConsts.erase(aName);
}

Expression ExpressionParser::EvaluateExpression(std::string_view aExpression) {
    // Tokens are the parser's own. One written by the caller could name the bracket that it stands in.
    if (Holds(aExpression, '&') || Holds(aExpression, ';')) throw ParseException(kBadToken);

    // A fresh expression for each text keeps parameters of earlier formulas out of this one.
    _mContext.emplace();
    _mContext->ExpressionTree = Parse(aExpression, 0);
    // Tokens are numbered from the store's current size, so entries left behind when Parse throws
    // do not disturb the next text.
    _mBracketHeap.clear();
    // Moves the finished expression out and leaves the parser without a hold on its tree.
    return *std::exchange(_mContext, std::nullopt);
}

double ExpressionParser::Evaluate(std::string_view aExpression) {
    return EvaluateExpression(aExpression).Value();
}

double ExpressionParser::Eval(std::string_view aExpression) {
    return ExpressionParser().Evaluate(aExpression);
}

ValueNode ExpressionParser::Parse(std::string_view text, int depth) {
    // Both operator pieces and bracket contents raise the depth, so this bounds the recursion and
    // very deep input throws before it can exhaust the stack.
    if (depth > kMaxDepth) throw ParseException("The expression is nested too deeply");
    // The substituted string is a temporary that lives until ParseOperators returns. Nodes must
    // therefore copy any text they keep, not hold views of it.
    return ParseOperators(SubstitudeBracket(Core::Text::Trim(text)), depth + 1);
}

ValueNodes ExpressionParser::ParseList(std::string_view text, char separator, int depth) {
    ValueNodes members;
    for (const auto& piece : Core::Text::Split(text, separator)) {
        // Skipping blanks makes "1++2" equal 3, and also closes gaps between arguments:
        // "max(1,,2)" has two.
        if (!Core::Text::Trim(piece).empty()) members.push_back(Parse(piece, depth));
    }
    return members;
}

// A blank later piece means that another operator came right after this one, as in "6/-2" or "2--3". Skipping it would
// change the formula's meaning, so it goes to Parse, which refuses it.
template <class Inverse>
ValueNodes ExpressionParser::ParseInverted(std::string_view text, char separator, int depth) {
    const auto pieces = Core::Text::Split(text, separator);
    ValueNodes members;
    // A blank first piece stands for a leading operator: "-5" gives one negated member and "/2"
    // one reciprocal. The text was trimmed by Parse, so a plain empty test is enough.
    if (!pieces.front().empty()) members.push_back(Parse(pieces.front(), depth));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        members.push_back(std::make_shared<Inverse>(Parse(pieces[i], depth)));
    }
    return members;
}

// The operator tested first ends up nearest the root and so binds loosest: "2+3*4" splits into 2
// and "3*4", giving 14, and "-2^2" negates the whole power. Testing "+" before "-" keeps "5-2+1"
// at 4, since the minus stays within its own piece. Operators inside brackets are hidden behind
// tokens by now.
ValueNode ExpressionParser::ParseOperators(std::string_view text, int depth) {
    if (Holds(text, ',')) return std::make_shared<MultiParameterList>(ParseList(text, ',', depth));
    if (Holds(text, '+')) return SumOf(ParseList(text, '+', depth));
    if (Holds(text, '-')) return SumOf(ParseInverted<OperationNegate>(text, '-', depth));
    if (Holds(text, '*')) {
        ValueNodes factors;
        // Blank factors are passed on to Parse, which refuses them, so "2**3" throws.
        for (const auto& piece : Core::Text::Split(text, '*')) factors.push_back(Parse(piece, depth));
        return std::make_shared<OperationProduct>(std::move(factors));
    }
    if (text == "/") return std::make_shared<OperationProduct>(ValueNodes());
    if (Holds(text, '/')) {
        return std::make_shared<OperationProduct>(ParseInverted<OperationReciprocal>(text, '/', depth));
    }
    // Cutting at the first caret leaves later ones in the exponent: "2^3^2" is 2^9 = 512. The base
    // is parsed in its own statement so that the left side is handled first.
    if (const std::size_t caret = text.find('^'); caret != kNowhere) {
        ValueNode base = Parse(text.substr(0, caret), depth);
        return std::make_shared<OperationPower>(std::move(base), Parse(text.substr(caret + 1), depth));
    }
    return ParseOperand(text, depth);
}

ValueNode ExpressionParser::ParseOperand(std::string_view text, int depth) {
    if (const std::size_t token = text.find('&'); token != kNowhere) {
        ValueNode content = ParseToken(text.substr(token), depth);
        const auto function = _mFuncs.find(text.substr(0, token));
        if (token == 0 || function == _mFuncs.end()) return content;
        // The node gets its own copy of the delegate, which is why later AddFunc or RemoveFunc
        // calls do not affect it.
        return std::make_shared<CustomFunction>(function->first, function->second, AsArguments(content));
    }
    // Constants are looked up before numbers and parameters, so a constant's name cannot become a
    // free name.
    if (const auto constant = _mConsts.find(text); constant != _mConsts.end()) {
        // Wraps the method instead of calling it, so that the constant is read at each evaluation.
        auto read = [method = constant->second](const Arguments&) { return method(); };
        return std::make_shared<CustomFunction>(constant->first, read, std::nullopt);
    }
    if (const auto number = ReadNumber(text)) return std::make_shared<Number>(*number);
    // Blank pieces end up here, and so does a function name without brackets, such as "sin".
    if (!ValidIdentifier(text)) throw ParseException("Reached unexpected end within the parsing tree");

    const std::string name(text);
    // The object is created at the first use of a name and shared afterwards, so setting x once
    // changes both sides of "x*x".
    auto& parameter = _mContext->Parameters[name];
    if (!parameter) parameter = std::make_shared<Parameter>(name);
    return parameter;
}

ValueNode ExpressionParser::ParseToken(std::string_view text, int depth) {
    std::size_t place = kNowhere;
    // Reading starts after the "&" and stops at the ";". If there are no digits, `place` keeps
    // kNowhere and fails the range check below.
    std::from_chars(text.data() + 1, text.data() + text.size(), place);
    if (place >= _mBracketHeap.size()) throw ParseException(kBadToken);
    // This passes a view into the store while deeper calls append to it. A deque keeps its
    // elements in place when it grows at the end; a vector could move them and leave the view
    // dangling.
    return Parse(_mBracketHeap[place], depth);
}

std::string ExpressionParser::SubstitudeBracket(std::string_view text) {
    std::string result;
    for (std::size_t open = text.find('('); open != kNowhere; open = text.find('(')) {
        const std::size_t close = FindClosingBracket(text, open);
        // Empty brackets are refused as well, so "rnd()" throws.
        if (close == kNowhere || close == open + 1) throw ParseException("Bracket not closed!");
        result += fmt::format("{}&{};", text.substr(0, open), _mBracketHeap.size());
        // Inner brackets stay as text until this content is parsed. With an empty store,
        // "2*(a+(b))" becomes "2*&0;" and entry 0 is "a+(b)".
        _mBracketHeap.emplace_back(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool ExpressionParser::ValidIdentifier(std::string_view text) const {
    if (text.empty() || Holds(text, ' ') || _mConsts.contains(text) || _mFuncs.contains(text)) return false;
    const char first = text.front();
    // "§" takes more than one byte in UTF-8, so it is matched as a prefix and not as a single
    // character.
    return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '$' || text.starts_with("§");
}

}  // namespace Tarn::Maths

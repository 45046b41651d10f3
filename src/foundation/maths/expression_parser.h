#pragma once

#include <deque>
#include <map>

#include "foundation/maths/expression.h"

namespace Tarn::Maths {

/// Turns a text such as "2 * sin(x) + max(a, b)" into an Expression. For one thread at a time.
///
/// Operators, loosest first: , + - * / ^ (which groups from the right). A sign may not follow - * / or ^, nor stand in
/// a number's exponent: write "2 * (-3)". A name that is no constant or function becomes a parameter. A function's
/// bracket must touch its name; any other text before a bracket is dropped, so "foo(4)" is 4.
///
/// Built in: PI, e; sqrt, abs, ln, floor, ceiling, round (halves to even), sin, cos, tan, asin, acos, atan, atan2
/// (radians), min, max, and rnd(limit) or rnd(from, to). A missing argument counts as 0.
class ExpressionParser {
public:
    struct ParseException : Core::Exception {
        using Exception::Exception;
    };

    /// Called at every evaluation, so a constant may change.
    using Constant = std::function<double()>;

    ExpressionParser();

    /// Adding replaces an entry of the same name. Expressions parsed earlier keep what they had.
    void AddFunc(const std::string& aName, ExpressionDelegate aMethod);
    void AddConst(const std::string& aName, Constant aMethod);
    void RemoveFunc(const std::string& aName);
    void RemoveConst(const std::string& aName);

    /// These throw ParseException for a text that is malformed or nested more than kMaxDepth pieces deep.
    Expression EvaluateExpression(std::string_view aExpression);
    double Evaluate(std::string_view aExpression);
    static double Eval(std::string_view aExpression);

    static constexpr int kMaxDepth = 500;

private:
    ValueNode Parse(std::string_view text, int depth);
    ValueNode ParseOperators(std::string_view text, int depth);
    ValueNode ParseOperand(std::string_view text, int depth);
    ValueNode ParseToken(std::string_view text, int depth);

    /// Parses the pieces between the separators, skipping blank ones.
    ValueNodes ParseList(std::string_view text, char separator, int depth);

    /// Parses every piece between the separators, and wraps all after the first in `Inverse`. The first may be blank.
    template <class Inverse>
    ValueNodes ParseInverted(std::string_view text, char separator, int depth);

    /// Replaces each outermost bracket group by a token "&n;", n being its content's place in `_mBracketHeap`.
    std::string SubstitudeBracket(std::string_view text);
    bool ValidIdentifier(std::string_view text) const;

    std::deque<std::string> _mBracketHeap;
    std::map<std::string, Constant, std::less<>> _mConsts;
    std::map<std::string, ExpressionDelegate, std::less<>> _mFuncs;
    std::optional<Expression> _mContext;  ///< The expression being built.
};

}  // namespace Tarn::Maths

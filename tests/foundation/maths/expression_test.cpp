/*
 * Parses formulas from text and checks their values, their error messages and their printed form.
 * A parser holds tables of constants and functions, and what it returns is an expression that
 * works without it. Names it doesn't know become parameters, which can be set directly or through
 * a delegate, and both ways reach the same values.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "foundation/maths/expression_parser.h"

namespace Tarn::Maths {
namespace {

using testing::ElementsAre;
using testing::Optional;

std::string FailureOf(const std::string& text) {
    try {
        // Text that parses by mistake comes back as its tree, so the failed comparison shows how
        // it was understood.
        return "parsed as " + Expression::Parse(text).ToString();
    } catch (const ExpressionParser::ParseException& error) {
        return error.Message();
    }
}

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(ExpressionParser, EvaluatesOperatorsAndBuiltIns) {
    // Powers group from the right, so 2^3^2 is 2^9, while division groups from the left. Rounding
    // takes halves to the even number, so 2.5 gives 2 and 3.5 gives 4. Odd input has fixed results
    // too: an unknown function hands back its argument, and min with a single argument gives 0.
    const std::pair<const char*, double> cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * (3)", 9},
        {"2^3^2", 512},
        {"8 / 2 / 2", 2},
        {"-2^2", -4},
        {"10 - 2 - 3", 5},
        {"2 + -3", -1},
        {"6 / (-2)", -3},
        {"8 / 2 * 4", 16},
        {"1e3 + .5", 1000.5},
        {"+", 0},
        {"sin(0) + cos(0)", 1},
        {"max(3, min(9, 7))", 7},
        {"min(5)", 0},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"ln(e)", 1},
        {"floor(-1.5)", -2},
        {"ceiling(1.2)", 2},
        {"sqrt(abs(-9))^2", 9},
        {"2 (3)", 3},
        {"foo(4)", 4},
        {"cos (0)", 0},
        {"atan2(1, 0) / PI", 0.5},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ExpressionParser::Eval(text), value) << text;
    EXPECT_TRUE(std::isnan(ExpressionParser::Eval("min(1, sqrt(-1))")));
}

TEST(ExpressionParser, MalformedTextFailsInsteadOfGivingANumber) {
    // A sign right after an operator mostly fails, though 2 + -3 works above, and brackets help,
    // as in 6 / (-2). The minus in 1e-3 is not read as part of the number.
    for (const char* text : {"", "2 *", "2*-3", "2^-1", "1e-3", "6/-2", "6 / +2", "2--3", "2- -3", "2-+3", "--3", "-+3",
                             "2)", "a b", "sin", "_x"}) {
        EXPECT_EQ(FailureOf(text), "Reached unexpected end within the parsing tree") << text;
    }
    for (const char* text : {"(1 + 2", "()", "max(1, (2)"}) EXPECT_EQ(FailureOf(text), "Bracket not closed!") << text;
    for (const char* text : {"(&0;)", "(1) + &0;", "a;"}) EXPECT_EQ(FailureOf(text), "Can't parse substitude token");

    // This parses, and the missing factors come to light only when the value is asked for. A lone
    // plus gives 0 instead.
    const Expression noFactors = Expression::Parse("/");
    EXPECT_THROW(noFactors.Value(), Core::InvalidOperationError);
}

TEST(ExpressionParser, BoundsNestingButNotLength) {
    EXPECT_EQ(FailureOf(Repeat("(", 2000) + "1" + Repeat(")", 2000)), "The expression is nested too deeply");
    // Each power holds the next one as its exponent, so a long chain nests as deeply as brackets
    // do. The sum further down has as many parts side by side and passes.
    EXPECT_EQ(FailureOf(Repeat("1^", 2000) + "1"), "The expression is nested too deeply");
    EXPECT_EQ(ExpressionParser::Eval(Repeat("(1+", 100) + "0" + Repeat(")", 100)), 100);
    EXPECT_EQ(ExpressionParser::Eval(Repeat("(1)+", 2000) + "0"), 2000);
}

TEST(ExpressionParser, KeepsItsTablesAndNothingElseBetweenParses) {
    ExpressionParser parser;
    double ticks = 0;
    // The constant is a function that runs at each evaluation, so the same expression gives 1 * 2
    // and then 2 * 2.
    parser.AddConst("tick", [&] { return ++ticks; });
    parser.AddFunc("sin", [](const std::vector<double>& arguments) { return arguments.size(); });
    EXPECT_THROW(parser.Evaluate("stale + (2) * "), ExpressionParser::ParseException);

    const Expression expression = parser.EvaluateExpression("tick * sin(7, 8)");
    // An expression keeps what its names meant when it was parsed, so taking them out of the
    // tables doesn't change it.
    parser.RemoveConst("tick");
    parser.RemoveFunc("sin");
    EXPECT_EQ(expression.Value(), 2);
    EXPECT_EQ(expression.Value(), 4);
    EXPECT_EQ(expression.Parameters.size(), 0u);
    // Now tick is a plain parameter with value 0 and sin an unknown function that gives its first
    // argument, hence 7.
    EXPECT_EQ(parser.Evaluate("tick + sin(7, 8)"), 7);
}

TEST(Expression, FollowsItsParametersAfterItsParserIsGone) {
    Expression expression = Expression::Parse("x * x + §y + floor(rnd(5, 6))");
    EXPECT_EQ(expression.Value(), 5);
    expression.Parameters["x"]->SetValue(3);
    EXPECT_EQ(expression.Value(), 14);

    const ExpressionDelegate call = expression.ToDelegate({"§y", "unknown", "x"});
    // Values go by position: 1 to §y, 99 to the unknown name, which drops it, and 2 to x. The
    // fourth has no name and is ignored, so the sum is 4 + 1 + 5.
    EXPECT_EQ(call({1, 99, 2, 99}), 10);
    // A name without a value keeps its last one: x is still 2, which gives 4 + 7 + 5.
    EXPECT_EQ(call({7}), 16);
    EXPECT_EQ(expression.Value(), 16);
    EXPECT_FALSE(expression.MultiValue());
}

TEST(Expression, AListGivesEveryMemberAlsoAfterTheExpressionIsGone) {
    // The expression is a temporary that is gone after this line, so the delegate must keep the
    // tree alive itself.
    const MultiResultDelegate call = Expression::Parse("a, b + 1").ToMultiResultDelegate({"a", "b"});
    EXPECT_THAT(call({4, 5}), Optional(ElementsAre(4, 6)));
}

TEST(Expression, PrintsItsTreeWithSumsFlattened) {
    // A difference prints as a sum with a negated term and a quotient as a product with 1/. The
    // brackets after a parameter show its current value.
    EXPECT_EQ(Expression::Parse("1.5 + x - 2 * PI / y^2, max(1, 2)").ToString(),
              "( 1.5 + x[0] + ( -( 2 * ( PI * ( 1/( y[0]^2 ) ) ) ) ) ), max( 1, 2 )");
}

}  // namespace
}  // namespace Tarn::Maths

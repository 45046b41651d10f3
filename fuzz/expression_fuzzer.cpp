#include "foundation/maths/expression_parser.h"
#include "harness.h"

void Fuzz::Run(Core::ByteView input) {
    using namespace Tarn::Maths;
    Expression expression;
    if (!Accepts<ExpressionParser::ParseException>([&] { expression = Expression::Parse(Core::AsText(input)); }))
        return;

    expression.ToString();
    // A product without factors, such as "*", parses but has no value.
    Accepts<Core::InvalidOperationError>([&] {
        expression.MultiValue();
        expression.ToDelegate({"x", "y"})({-2.5, 1e300});
    });
}

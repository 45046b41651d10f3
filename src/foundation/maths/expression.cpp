/*
 * Evaluates a parsed formula and wraps it in callables. Reads go through Tree, which guards
 * against a missing tree, except in MultiValue. The callables first write their arguments into the
 * shared parameters through Assign, then evaluate the tree that reads them.
 */
#include "foundation/maths/expression.h"

#include "foundation/maths/expression_parser.h"

namespace Tarn::Maths {

Expression Expression::Parse(std::string_view aExpression) {
    return ExpressionParser().EvaluateExpression(aExpression);
}

std::string Expression::ToString() const {
    return Tree().ToString();
}

double Expression::Value() const {
    return Tree().Value();
}

std::optional<std::vector<double>> Expression::MultiValue() const {
    // The cast of a null tree gives null, so an expression without a tree yields nothing here
    // instead of throwing.
    const auto* list = dynamic_cast<const MultiParameterList*>(ExpressionTree.get());
    if (!list) return std::nullopt;
    return ValuesOf(list->Parameters());
}

ExpressionDelegate Expression::ToDelegate(std::vector<std::string> aParamOrder) const {
    // Capturing a copy of the expression lets the callable outlive this object.
    return [*this, names = std::move(aParamOrder)](const std::vector<double>& aParams) {
        Assign(names, aParams);
        return Value();
    };
}

MultiResultDelegate Expression::ToMultiResultDelegate(std::vector<std::string> aParamOrder) const {
    return [*this, names = std::move(aParamOrder)](const std::vector<double>& aParams) {
        Assign(names, aParams);
        return MultiValue();
    };
}

const IValue& Expression::Tree() const {
    if (!ExpressionTree) throw Core::NullReferenceError("The expression has no tree.");
    return *ExpressionTree;
}

void Expression::Assign(const std::vector<std::string>& names, const std::vector<double>& values) const {
    // Stops at the shorter list: names x, y with the single value 3 set x and leave y at its
    // previous value.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (const auto entry = Parameters.find(names[i]); entry != Parameters.end()) entry->second->SetValue(values[i]);
    }
}

}  // namespace Tarn::Maths

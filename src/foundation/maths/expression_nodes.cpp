/*
 * Implements the nodes of a formula tree, each of which computes its value and its text by asking
 * its children recursively. Subtraction and division have no node of their own: they are sums over
 * negated members and products over reciprocals. Nothing is cached, so a changed parameter or a
 * function with varying results shows in the next read.
 */
#include "foundation/maths/expression_nodes.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/number.h"

namespace Tarn::Maths {
namespace {

std::string JoinTexts(const ValueNodes& nodes, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) text += separator;
        text += nodes[i]->ToString();
    }
    return text;
}

}  // namespace

// Reads the nodes from first to last, which fixes the order in which functions with side effects
// run.
std::vector<double> ValuesOf(const ValueNodes& nodes) {
    std::vector<double> values;
    values.reserve(nodes.size());
    for (const ValueNode& node : nodes) values.push_back(node->Value());
    return values;
}

std::string Number::ToString() const {
    return Core::Number::ToText(_mValue);
}

Parameter::Parameter(std::string aName) : Number(0), name_(std::move(aName)) {}

std::string Parameter::ToString() const {
    // The qualified call takes the number's text; an unqualified ToString would call this override
    // again without end.
    return fmt::format("{}[{}]", name_, Number::ToString());
}

OperationSum::OperationSum(const ValueNodes& aValues) {
    for (const ValueNode& member : aValues) {
        // One level of unpacking is enough, because a member sum already flattened its own members
        // when it was built. Adding a to the sum of b and c stores a, b, c.
        if (const auto* sum = dynamic_cast<const OperationSum*>(member.get())) {
            _mValues.insert(_mValues.end(), sum->_mValues.begin(), sum->_mValues.end());
        } else {
            _mValues.push_back(member);
        }
    }
}

std::string OperationSum::ToString() const {
    return fmt::format("( {} )", JoinTexts(_mValues, " + "));
}

double OperationSum::Value() const {
    // A sum without members is 0, unlike an empty product, which throws.
    double sum = 0;
    for (const ValueNode& member : _mValues) sum += member->Value();
    return sum;
}

OperationProduct::OperationProduct(ValueNodes aValues) : _mValues(std::move(aValues)) {}

std::string OperationProduct::ToString() const {
    return fmt::format("( {} )", JoinTexts(_mValues, " * "));
}

double OperationProduct::Value() const {
    if (_mValues.empty()) throw Core::InvalidOperationError("The product has no members.");
    double product = 1;
    for (const ValueNode& member : _mValues) product *= member->Value();
    return product;
}

OperationPower::OperationPower(ValueNode aValue, ValueNode aPower)
    : _mValue(std::move(aValue)), _mPower(std::move(aPower)) {}

std::string OperationPower::ToString() const {
    return fmt::format("( {}^{} )", _mValue->ToString(), _mPower->ToString());
}

double OperationPower::Value() const {
    // The base is read in its own statement, because the order in which function arguments are
    // evaluated is unspecified. If both sides draw random numbers, the base draws first.
    const double base = _mValue->Value();
    return std::pow(base, _mPower->Value());
}

OperationNegate::OperationNegate(ValueNode aValue) : _mValue(std::move(aValue)) {}

std::string OperationNegate::ToString() const {
    return fmt::format("( -{} )", _mValue->ToString());
}

double OperationNegate::Value() const {
    return -_mValue->Value();
}

OperationReciprocal::OperationReciprocal(ValueNode aValue) : _mValue(std::move(aValue)) {}

std::string OperationReciprocal::ToString() const {
    return fmt::format("( 1/{} )", _mValue->ToString());
}

double OperationReciprocal::Value() const {
    // Floating-point division does not throw for a zero child; the result is an infinity.
    return 1 / _mValue->Value();
}

MultiParameterList::MultiParameterList(ValueNodes aValues) : _mValues(std::move(aValues)) {}

std::string MultiParameterList::ToString() const {
    return JoinTexts(_mValues, ", ");
}

double MultiParameterList::Value() const {
    // Members after the first are not evaluated here, so their functions do not run.
    return _mValues.empty() ? 0 : _mValues.front()->Value();
}

CustomFunction::CustomFunction(std::string aName, ExpressionDelegate aDelegate, std::optional<ValueNodes> aValues)
    : _mParams(std::move(aValues)), _mDelegate(std::move(aDelegate)), _mName(std::move(aName)) {}

std::string CustomFunction::ToString() const {
    // No list at all, as for a constant, prints the bare name, while an empty list still prints
    // brackets.
    return _mParams ? fmt::format("{}( {} )", _mName, JoinTexts(*_mParams, ", ")) : _mName;
}

double CustomFunction::Value() const {
    return _mDelegate(_mParams ? ValuesOf(*_mParams) : std::vector<double>());
}

}  // namespace Tarn::Maths

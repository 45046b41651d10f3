#pragma once

#include <string_view>

#include "foundation/maths/expression_nodes.h"
#include "platform/core/error.h"
#include "platform/core/ordered_map.h"

namespace Tarn::Maths {

/// A function from argument values to several results, or to nothing for a formula that is not a list.
using MultiResultDelegate = std::function<std::optional<std::vector<double>>(const std::vector<double>& aParams)>;

/// A parsed formula, which needs its parser no longer. Copies and callables share its tree and its parameters, and keep
/// them alive. For one thread at a time.
class Expression : public IValue {
public:
    struct ParameterException : Core::Exception {
        using Exception::Exception;
    };

    /// Parses with the built-in constants and functions. See ExpressionParser.
    static Expression Parse(std::string_view aExpression);

    /// These throw Core::NullReferenceError while there is no tree.
    std::string ToString() const override;
    double Value() const override;

    /// The value of each member of a list such as "a, b + 1"; nothing for any other formula.
    std::optional<std::vector<double>> MultiValue() const;

    /// A callable that writes its arguments to the parameters named in `aParamOrder` and then gives Value or
    /// MultiValue. Unknown names and surplus arguments are skipped. The values written stay set.
    ExpressionDelegate ToDelegate(std::vector<std::string> aParamOrder) const;
    MultiResultDelegate ToMultiResultDelegate(std::vector<std::string> aParamOrder) const;

    /// The free names. Every use of one name in the formula reads the same object.
    Core::OrderedMap<std::string, std::shared_ptr<Parameter>> Parameters;
    ValueNode ExpressionTree;

private:
    const IValue& Tree() const;
    void Assign(const std::vector<std::string>& names, const std::vector<double>& values) const;
};

}  // namespace Tarn::Maths

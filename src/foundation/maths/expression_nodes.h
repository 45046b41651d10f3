#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::Maths {

/// A node of a formula. Its value is worked out anew on every read.
class IValue {
public:
    virtual ~IValue() = default;
    virtual std::string ToString() const = 0;
    virtual double Value() const = 0;
};

using ValueNode = std::shared_ptr<IValue>;
using ValueNodes = std::vector<ValueNode>;

/// A function from argument values to one result.
using ExpressionDelegate = std::function<double(const std::vector<double>& aParams)>;

/// The present value of each node, in order.
std::vector<double> ValuesOf(const ValueNodes& nodes);

class Number : public IValue {
public:
    explicit Number(double aValue) : _mValue(aValue) {}
    std::string ToString() const override;
    double Value() const override { return _mValue; }
    void SetValue(double value) { _mValue = value; }

private:
    double _mValue;
};

/// A free name of a formula. It is 0 until the caller sets it.
class Parameter : public Number {
public:
    explicit Parameter(std::string aName);
    std::string ToString() const override;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class OperationSum : public IValue {
public:
    /// A member that is itself a sum contributes its own members.
    explicit OperationSum(const ValueNodes& aValues);
    std::string ToString() const override;
    double Value() const override;

private:
    ValueNodes _mValues;
};

class OperationProduct : public IValue {
public:
    explicit OperationProduct(ValueNodes aValues);
    std::string ToString() const override;

    /// Throws Core::InvalidOperationError when there are no members.
    double Value() const override;

private:
    ValueNodes _mValues;
};

class OperationPower : public IValue {
public:
    OperationPower(ValueNode aValue, ValueNode aPower);
    std::string ToString() const override;
    double Value() const override;

private:
    ValueNode _mValue;
    ValueNode _mPower;
};

class OperationNegate : public IValue {
public:
    explicit OperationNegate(ValueNode aValue);
    std::string ToString() const override;
    double Value() const override;

private:
    ValueNode _mValue;
};

class OperationReciprocal : public IValue {
public:
    explicit OperationReciprocal(ValueNode aValue);
    std::string ToString() const override;
    double Value() const override;

private:
    ValueNode _mValue;
};

/// Values set apart by commas. Taken as one value it is its first member, or 0 when empty.
class MultiParameterList : public IValue {
public:
    explicit MultiParameterList(ValueNodes aValues);
    std::string ToString() const override;
    double Value() const override;
    const ValueNodes& Parameters() const { return _mValues; }

private:
    ValueNodes _mValues;
};

/// A call of a named function. A named constant is a call without an argument list.
class CustomFunction : public IValue {
public:
    CustomFunction(std::string aName, ExpressionDelegate aDelegate, std::optional<ValueNodes> aValues);
    std::string ToString() const override;
    double Value() const override;

private:
    std::optional<ValueNodes> _mParams;
    ExpressionDelegate _mDelegate;
    std::string _mName;
};

}  // namespace Tarn::Maths

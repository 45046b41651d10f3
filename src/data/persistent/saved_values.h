#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "data/persistent/save_param.h"

namespace Tarn::Data::Persistent {

/// A SaveParam that converts to its value and compares by it, whatever its key.
template <class T>
class SavedValue : public SaveParam<T> {
public:
    using SaveParam<T>::SaveParam;

    operator T() const { return this->Value(); }

    friend bool operator==(const SavedValue& a, const SavedValue& b) { return a.Value() == b.Value(); }
    bool Equals(const T& value) const { return this->Value() == value; }

    /// False for an object of another type.
    template <std::derived_from<Core::Object> Other>
    bool Equals(const Other& other) const {
        const auto* same = dynamic_cast<const SavedValue*>(static_cast<const Core::Object*>(&other));
        return same && *this == *same;
    }

    std::size_t GetHashCode() const { return std::hash<T>()(this->Value()); }
};

/// A number that can take part in arithmetic of type T without widening it.
template <class N, class T>
concept OperandOf = std::is_arithmetic_v<N> && std::same_as<std::common_type_t<N, T>, T>;

/// A saved number. Mind that every operator changes it in place, with one save and one callback: `coins + 5` adds five
/// coins, just as `coins += 5` does. Integers wrap, and dividing one by zero throws Core::DivideByZeroError.
template <class T>
class SavedNumber : public SavedValue<T> {
public:
    using SavedValue<T>::SavedValue;

    SavedNumber& operator+(OperandOf<T> auto n) { return Apply(std::plus(), n); }
    SavedNumber& operator-(OperandOf<T> auto n) { return Apply(std::minus(), n); }
    SavedNumber& operator*(OperandOf<T> auto n) { return Apply(std::multiplies(), n); }
    SavedNumber& operator/(OperandOf<T> auto n) {
        if (std::integral<T> && n == 0) throw Core::DivideByZeroError("A saved integer was divided by zero");
        return Apply(std::divides(), n);
    }

    SavedNumber& operator+=(OperandOf<T> auto n) { return *this + n; }
    SavedNumber& operator-=(OperandOf<T> auto n) { return *this - n; }
    SavedNumber& operator*=(OperandOf<T> auto n) { return *this * n; }
    SavedNumber& operator/=(OperandOf<T> auto n) { return *this / n; }

    SavedNumber& operator++() { return *this + 1; }
    SavedNumber& operator--() { return *this - 1; }
    SavedNumber& operator++(int) { return ++*this; }
    SavedNumber& operator--(int) { return --*this; }

private:
    /// Integers work in 64 bits, where they cannot overflow, and keep the low half.
    using Wide = std::conditional_t<std::integral<T>, std::int64_t, T>;

    template <class Operation, class N>
    SavedNumber& Apply(Operation operation, N operand) {
        this->SetValue(static_cast<T>(operation(Wide{this->Value()}, static_cast<Wide>(operand))));
        return *this;
    }
};

using sBool = SavedValue<bool>;
using sInt = SavedNumber<std::int32_t>;
using sFloat = SavedNumber<float>;
using sString = SavedValue<std::string>;

}  // namespace Tarn::Data::Persistent

#pragma once

#include <string>
#include <utility>
#include <vector>

/// Tests a value against any number of predicates and collects a message for each that fails.
namespace Tarn::Util::ValidateExtension {

template <class T>
class ValidateResult {
public:
    explicit ValidateResult(T entity) : entity_(std::move(entity)) {}

    /// The value under test.
    const T& Entity() const { return entity_; }

    /// A copy of Errors.
    std::vector<std::string> ErrorsArray() const { return Errors; }

    /// Errors itself.
    std::vector<std::string>& ErrorsList() { return Errors; }

    std::vector<std::string> Errors;  ///< In the order of the failed tests.

private:
    T entity_;
};

/// Adds one more test to a result, and returns that result.
template <class T, class Predicate>
ValidateResult<T>& Validate(ValidateResult<T>& target, Predicate predicate, const std::string& errorMessage) {
    if (!predicate(target.Entity())) target.Errors.push_back(errorMessage);
    return target;
}

template <class T, class Predicate>
ValidateResult<T> Validate(ValidateResult<T>&& target, Predicate predicate, const std::string& errorMessage) {
    return std::move(Validate(target, std::move(predicate), errorMessage));
}

/// Starts a result with its first test.
template <class T, class Predicate>
ValidateResult<T> Validate(T target, Predicate predicate, const std::string& errorMessage) {
    return Validate(ValidateResult<T>(std::move(target)), std::move(predicate), errorMessage);
}

}  // namespace Tarn::Util::ValidateExtension

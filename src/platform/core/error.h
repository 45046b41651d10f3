#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

namespace Core {

/// Base of every error that the project throws. It can carry the error that caused it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr);

    std::string Message() const { return what(); }

    /// The cause, or null.
    std::exception_ptr Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

/// An argument that the operation cannot work with.
struct ArgumentError : Exception {
    using Exception::Exception;
};

/// A required argument is absent.
struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// An argument lies outside its allowed range.
struct ArgumentRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// An index lies outside its collection.
struct IndexError : Exception {
    using Exception::Exception;
};

/// A map has no such key.
struct KeyNotFoundError : Exception {
    using Exception::Exception;
};

/// Something absent or destroyed was used.
struct NullReferenceError : Exception {
    using Exception::Exception;
};

/// The operation is not allowed in the object's present state.
struct InvalidOperationError : Exception {
    using Exception::Exception;
};

/// A value is not of the type asked for.
struct InvalidCastError : Exception {
    using Exception::Exception;
};

/// A type has no member of that name, or several.
struct MissingMemberError : Exception {
    using Exception::Exception;
};

/// The object or this system cannot do what was asked.
struct NotSupportedError : Exception {
    using Exception::Exception;
};

/// Text or bytes do not follow their format.
struct FormatError : Exception {
    using Exception::Exception;
};

/// A number does not fit its type.
struct OverflowError : Exception {
    using Exception::Exception;
};

/// An integer was divided by zero.
struct DivideByZeroError : Exception {
    using Exception::Exception;
};

/// A file or stream could not be read or written.
struct IoError : Exception {
    using Exception::Exception;
};

/// An object graph could not be written or rebuilt.
struct SerializationError : Exception {
    using Exception::Exception;
};

/// The message of any error followed by those of its causes, each after " ---> ".
std::string ErrorText(const std::exception_ptr& error);
/// The same for an error already caught by type, which spares throwing it again to read it.
std::string ErrorText(const std::exception& error);

/// Returns `index` as a position in a collection of `count` items, or throws IndexError.
std::size_t CheckIndex(std::ptrdiff_t index, std::size_t count);

}  // namespace Core

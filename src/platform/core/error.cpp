#include "platform/core/error.h"

#include <utility>

#include <fmt/core.h>

namespace Core {

Exception::Exception(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return ErrorText(known);
    } catch (...) {
        return "Unknown error";
    }
}

std::string ErrorText(const std::exception& error) {
    const auto* known = dynamic_cast<const Exception*>(&error);
    if (known && known->Inner()) return known->Message() + " ---> " + ErrorText(known->Inner());
    return error.what();
}

std::size_t CheckIndex(std::ptrdiff_t index, std::size_t count) {
    if (index < 0 || std::cmp_greater_equal(index, count)) {
        throw IndexError(fmt::format("Index {} is outside a collection of {}", index, count));
    }
    return static_cast<std::size_t>(index);
}

}  // namespace Core

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Core {

/// The errors that no code of the program handles: those that escape work of the dispatcher or a task that nobody
/// awaits, and one that is about to end the process.
namespace Unhandled {

/// Adds a handler for the rest of the run. It is called on the thread that met the error.
void Subscribe(std::function<void(const std::exception_ptr& error, std::string_view origin)> handler);

/// Logs the error and calls the handlers.
void Report(const std::exception_ptr& error, std::string_view origin = {});

}  // namespace Unhandled

/// The class of an error as it is written in code, such as "Core::IoError".
std::string ErrorKind(const std::exception& error);

/// The signature of the function that called the one which `returnAddress` points into, found on this thread's stack.
/// A function that the optimiser inlined or left by a tail call has no frame and is passed over; one that the program
/// does not export is named by its address.
std::string CallerName(const void* returnAddress);

}  // namespace Core

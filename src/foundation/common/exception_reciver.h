#pragma once

#include <exception>

#include "platform/core/event.h"
#include "platform/core/reflection.h"

namespace Tarn::Common::ExceptionReciver {

using UnhandledEvent = Core::Event<const Core::Value& /*sender*/, const std::exception_ptr& /*error*/>;

/// Raised for each error that nothing handled (see Core::Unhandled), on the thread that met it. The sender is the text
/// that says where; the error is null if what was thrown is no std::exception. Listening starts at the first call.
UnhandledEvent& OnUnhandledException();

}  // namespace Tarn::Common::ExceptionReciver

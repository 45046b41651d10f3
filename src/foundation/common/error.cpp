/*
 * Turns failures into one kind of exception. An exception becomes text, the text an InternalError
 * record, and the record the message; Throw then raises the callback before it throws.
 */
#include "foundation/common/error.h"

#include "platform/core/diagnostics.h"

namespace Tarn::Common::Error {
namespace {

[[noreturn]] void Throw(const std::string& message, const std::exception_ptr& cause = nullptr) {
    OnErrorCallback.Raise(Core::Exception(message, cause));
    throw Core::Exception(message, cause);
}

}  // namespace

void OnError(const std::exception& exception) {
    std::string text = Core::ErrorKind(exception) + ": " + exception.what();
    const auto* known = dynamic_cast<const Core::Exception*>(&exception);
    // A cause is read only from a Core::Exception; for other types the text ends after the
    // message.
    if (known && known->Inner()) text += " ---> " + Core::ErrorText(known->Inner());
    OnError(text);
}

void OnError(const std::string& error) {
    const ErrorCode& internal = ErrorCode::InternalError;
    // The shared record is constant, so a new one takes its code, grade and Info. The message is
    // then 500, 内部错误 and the text, separated by tabs.
    OnError(ErrorCode(internal.Code(), internal.Enum(), internal.Info(), error));
}

void OnError(const ErrorCode& errorCode) {
    Throw(errorCode.ToString());
}

void OnError(const ErrorCode& errorCode, const std::exception_ptr& exception) {
    Throw(errorCode.Desc(), exception);
}

void Detail::FailArgument(const std::string& name) {
    OnError(Core::ArgumentNullError("Parameter name: " + name));
}

void Check(bool check, const std::string& error) {
    if (!check) OnError(Core::Exception(error));
}

}  // namespace Tarn::Common::Error

#include "foundation/common/exception_reciver.h"

#include "platform/core/diagnostics.h"

namespace Tarn::Common::ExceptionReciver {
namespace {

std::exception_ptr AsError(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception&) {
        return thrown;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

UnhandledEvent& OnUnhandledException() {
    // Never destroyed, since the subscription lasts to the very end of the process.
    static UnhandledEvent* const event = [] {
        auto* created = new UnhandledEvent;
        Core::Unhandled::Subscribe([created](const std::exception_ptr& thrown, std::string_view origin) {
            created->Raise(origin, AsError(thrown));
        });
        return created;
    }();
    return *event;
}

}  // namespace Tarn::Common::ExceptionReciver

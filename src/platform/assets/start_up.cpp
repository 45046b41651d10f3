/*
 * Keeps a list of functions that static objects fill and RunAll calls in order, again on each
 * call.
 */
#include "platform/assets/start_up.h"

#include <vector>

#include "platform/core/log.h"

namespace Engine {
namespace {

std::vector<void (*)()>& Registered() {
    // Built on first use, so a static StartUp in another source file can register at any time.
    static std::vector<void (*)()> registered;
    return registered;
}

}  // namespace

StartUp::StartUp(void (*work)()) {
    Registered().push_back(work);
}

void StartUp::RunAll() {
    for (void (*work)() : Registered()) {
        try {
            work();
        } catch (...) {
            Core::Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine

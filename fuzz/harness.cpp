/*
 * Passes each input to the Fuzz::Run of the target linked in, with logging off, and aborts on a
 * broken promise.
 */
#include "harness.h"

#include <cstdlib>

#include <fmt/core.h>

#include "platform/core/log.h"

void Fuzz::Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Core::Log::SetPrinting(false);
    Fuzz::Run({data, size});
    return 0;
}

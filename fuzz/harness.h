#pragma once

#include <string_view>

#include "platform/core/bytes.h"

namespace Fuzz {

/// Each target defines this: it feeds one input to the code under test. An exception that escapes is a finding.
void Run(Core::ByteView input);

/// Ends the process as a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

/// Runs `work`, which may refuse its input with an Error, and tells whether it accepted it.
template <class Error, class F>
bool Accepts(F work) {
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace Fuzz

/// The entry point that libFuzzer and the replaying test both call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/*
 * Checks that a missing Java library surfaces as a NotSupportedError with a clear message once a
 * class is wanted.
 */
#include "platform/host/java.h"

#include <gmock/gmock.h>

namespace {

TEST(JavaTest, WithoutAVirtualMachineTheErrorSaysSo) {
    Engine::Java::Configure({.library = "/missing/libjvm.so"});
    EXPECT_THAT([] { Engine::JavaClass("java.lang.String"); },
                testing::ThrowsMessage<Core::NotSupportedError>(testing::HasSubstr("no Java virtual machine")));
}

}  // namespace

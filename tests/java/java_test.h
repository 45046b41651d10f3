#pragma once

#include "platform/host/java.h"
#include "support/engine_test.h"

namespace Testing {

/// A test that can call the Java classes below tests/java/classes.
class JavaTest : public EngineTest {
protected:
    JavaTest() { Engine::Java::Configure({JVM_LIBRARY, {TEST_CLASSES}}); }
};

}  // namespace Testing

#include "harness.h"
#include "sandbox.h"

void Fuzz::Run(Core::ByteView input) {
    Sandbox sandbox;
    sandbox.WriteAsset("Scenes/Fuzzed.yaml", input);
    sandbox.PlayScene("Fuzzed");
}

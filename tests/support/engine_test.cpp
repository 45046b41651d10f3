/*
 * Owns the engine loop of a test and advances it by fixed frames. The playing helpers all go
 * through Step, so simulated time depends on the number of frames and not on the machine's speed.
 * Scenes given as text pass through the test's asset folder.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"

namespace Testing {

EngineTest::EngineTest() {
    RestartLoop();
}

EngineTest::~EngineTest() {
    // The loop has to go before the log is checked, so that errors from its shutdown count too.
    loop.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "The test left errors in the log";
}

void EngineTest::RestartLoop(std::uint64_t seed) {
    // Assigning the new loop alone would construct it while the old one still lived.
    loop.reset();
    Engine::LoopSettings settings{{assetFolder.Path(), SourcePath("assets")}, dataFolder.Path(), seed};
    Engine::ProjectSettings project = Engine::ReadProjectSettings(settings.assetFolders);
    loop = std::make_unique<Engine::Loop>(std::move(settings), std::move(project));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) loop->Step(frameTime);
}

void EngineTest::Play(Duration time) {
    // Rounding keeps 2 s at 60 frames a second at 120 steps, even if the division lands just
    // below.
    Step(static_cast<int>(std::lround(time.count() / frameTime)));
}

bool EngineTest::PlayUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (double played = 0; !condition(); played += frameTime) {
        if (played >= limit.count()) return false;
        Step();
    }
    return true;
}

bool EngineTest::AwaitWhilePlaying(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Step();
    }
    return true;
}

void EngineTest::WriteAsset(const std::string& path, const std::string& content) {
    assetFolder.Write(path, content);
}

void EngineTest::LoadSceneText(const std::string& yaml) {
    WriteAsset("Scenes/Test.yaml", yaml);
    Engine::Scenes::LoadNow("Test");
}

int TreeDepth(const Engine::Transform& root) {
    int deepest = 0;
    for (int i = 0; i < root.ChildCount(); ++i) deepest = std::max(deepest, TreeDepth(root.Child(i)));
    return deepest + 1;
}

}  // namespace Testing

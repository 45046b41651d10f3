#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "platform/scene/behaviour.h"
#include "platform/scene/loop.h"
#include "support/log_capture.h"
#include "support/paths.h"

using namespace std::chrono_literals;

namespace Testing {

/// A test with a running Loop, a fixed seed, an empty data folder, and an asset folder of its own in front of the
/// shipped one. It fails when it leaves an error in the log that it has not taken with `log.TakeErrors()`.
class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<double>;

    EngineTest();
    ~EngineTest() override;

    /// Quits and starts a new loop on the same folders. Static state stays as it is.
    void RestartLoop(std::uint64_t seed = 1);

    void Step(int frames = 1);

    /// Steps as many frames as come nearest to that much real time.
    void Play(Duration time);

    /// Steps until the condition holds, and tells whether it did within the limit.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, Duration limit = 60s);

    /// For work on other threads: steps, with a short sleep in between, until the condition holds or a minute of
    /// wall-clock time has passed.
    [[nodiscard]] bool AwaitWhilePlaying(const std::function<bool()>& condition);

    /// Writes a file into the test's own asset folder, such as "UI/Shop.yaml".
    void WriteAsset(const std::string& path, const std::string& content);

    /// Loads the text as a scene, at once.
    void LoadSceneText(const std::string& yaml);

    /// A new root object with a T on it.
    template <class T>
    Engine::Ref<T> Spawn(const std::string& name = "Object") {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }

    /// The T on the object with that name or path.
    template <class T>
    Engine::Ref<T> Find(const std::string& nameOrPath) {
        return Engine::FindObject(nameOrPath)->GetComponent<T>();
    }

    double frameTime = 1.0 / 60;
    LogCapture log;
    TempFolder assetFolder;
    TempFolder dataFolder;
    std::unique_ptr<Engine::Loop> loop;
};

/// How many objects deep the tree below `root` goes, `root` included.
int TreeDepth(const Engine::Transform& root);

}  // namespace Testing

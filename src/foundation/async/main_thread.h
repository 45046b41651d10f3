#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

namespace Tarn::Async {

/// Hands actions from any thread to the main loop. Each runs once, in the order queued, at the next pass of its step;
/// what an action queues waits for the pass after. When one throws, the pass ends and the rest wait for the next.
///
/// The passes are run by a host component, which start-up creates by calling Ins. Until then the actions wait.
class MainThread : public Engine::Behaviour {
public:
    /// The host, found in the scene or created hidden. Main thread only.
    static Engine::Ref<MainThread> Ins();

    /// An empty action is skipped.
    static void ExecuteOnFrame(std::function<void()> action);
    static void ExecuteOnLateFrame(std::function<void()> action);
    static void ExecuteOnFixedStep(std::function<void()> action);

    /// Starts the routine on the host in the next frame's pass.
    static void ExecuteRoutine(Engine::Routine routine);

    /// Runs the action `delayTime` scaled or real seconds after the next frame's pass.
    static void ExecuteDelay(std::function<void()> action, float delayTime, bool timeScale = true);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    static void Describe(Core::TypeBuilder<MainThread>& type);

protected:
    MainThread() = default;

    /// Makes sure that the host exists.
    static void Init();

    static inline Engine::Ref<MainThread> Instance;
};

}  // namespace Tarn::Async

#pragma once

#include <functional>

#include "foundation/components/component_singleton.h"

namespace Tarn::Timers {

/// Runs actions after a delay. As it lasts for the whole run, it also serves as an owner for any routine.
class Delay : public ComponentSingleton<Delay> {
public:
    /// Waits in scaled or real time, as a routine of `host`, or of this component when that is absent.
    Engine::RoutineHandle Invoke(std::function<void()> action, float delaySeconds, bool timeScale = true,
                                 const Engine::Ref<Engine::Behaviour>& host = {});

    static void Describe(Core::TypeBuilder<Delay>& type);
};

}  // namespace Tarn::Timers

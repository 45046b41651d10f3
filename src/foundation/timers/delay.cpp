#include "foundation/timers/delay.h"

#include "foundation/util/behaviour_extension.h"

namespace Tarn::Timers {

Engine::RoutineHandle Delay::Invoke(std::function<void()> action, float delaySeconds, bool timeScale,
                                    const Engine::Ref<Engine::Behaviour>& host) {
    return Util::BehaviourExtension::ExecuteDelay(host ? *host : *this, std::move(action), delaySeconds, timeScale);
}

void Delay::Describe(Core::TypeBuilder<Delay>& type) {
    type.Name("Tarn.Timers.Delay").Base<ComponentSingleton>();
}

REGISTER_TYPE(Delay);

}  // namespace Tarn::Timers

#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// Relays the events of an animation to another object.
class AnimEventSender : public Engine::Behaviour {
public:
    /// Calls the described method `name` on each component of `eventListener` that has one, and logs it.
    void SendEvent(const std::string& name);

    Core::Ref<Engine::SceneObject> eventListener;

    static void Describe(Core::TypeBuilder<AnimEventSender>& type);
};

}  // namespace Vek::Stage

#pragma once

#include "platform/scene/behaviour.h"

namespace Games::MemoryChallenge {

/// The trigger volume under the arena. A role that enters it is out.
class DeadZone : public Engine::Behaviour {
public:
    void OnOverlapEnter(Engine::Collider& other) override;

    static void Describe(Core::TypeBuilder<DeadZone>& type);
};

}  // namespace Games::MemoryChallenge

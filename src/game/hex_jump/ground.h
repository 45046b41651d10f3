#pragma once

#include "platform/scene/behaviour.h"

namespace Game::HexJump {

/// On a trigger volume below the floors: switches off the AI of whoever falls into it.
class Ground : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<Ground>& type);

protected:
    void OnOverlapEnter(Engine::Collider& other) override;
};

}  // namespace Game::HexJump

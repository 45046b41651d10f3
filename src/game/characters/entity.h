#pragma once

#include "platform/scene/behaviour.h"

namespace Game {

/// Base of the parts of a character.
class Entity : public Engine::Behaviour {
public:
    /// Whether its object carries a PlayerController, enabled or not.
    bool IsPlayer() const;

    static void Describe(Core::TypeBuilder<Entity>& type);
};

}  // namespace Game

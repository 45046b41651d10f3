#pragma once

#include "platform/scene/behaviour.h"

namespace Universal {

/// Base of the game's general behaviours. A subclass that overrides one of these hooks calls the inherited one first.
class GameBehaviour : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<GameBehaviour>& type);

protected:
    GameBehaviour() = default;

    void OnCreate() override {}
    void OnActivate() override {}
    void OnBegin() override {}
    void OnDeactivate() override {}
};

}  // namespace Universal

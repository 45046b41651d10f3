#pragma once

#include "platform/scene/behaviour.h"

namespace Game {

/// Base of the controllers that run a game mode.
class GameControllerBase : public Engine::Behaviour {
public:
    /// The controller of the loaded scene.
    static const Core::Ref<GameControllerBase>& Current() { return current_; }

    void OnCreate() override { current_ = this; }

    static void Describe(Core::TypeBuilder<GameControllerBase>& type);

protected:
    GameControllerBase() = default;

private:
    static inline Core::Ref<GameControllerBase> current_;
};

}  // namespace Game

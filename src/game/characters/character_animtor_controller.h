#pragma once

#include <memory>

#include "game/characters/base_movement.h"
#include "platform/animation/animator.h"

namespace Game {

/// Feeds the movement of its object to the Animator of its skin, as "IsMove", "Gravity" and "IsLand".
class CharacterAnimtorController : public Engine::Behaviour {
public:
    /// Each fires the trigger of its name, from the component's first frame on.
    void Jump() { Fire("Jump"); }
    void Win() { Fire("Win"); }
    void Lose() { Fire("Lose"); }

    std::shared_ptr<Engine::AnimatorGraph> animatorController;  ///< Defines those six parameters.

    static void Describe(Core::TypeBuilder<CharacterAnimtorController>& type);

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void Fire(Engine::ParameterKey trigger);

    Core::Ref<Engine::Animator> animator_;
    Core::Ref<BaseMovement> baseMovement_;
};

}  // namespace Game

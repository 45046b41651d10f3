#pragma once

#include "game/characters/base_movement.h"
#include "game/characters/character_animtor_controller.h"
#include "platform/physics/character_controller.h"

namespace Game {

/// A runner that never stops: it turns toward Direction, jumps by itself when the ground ends, and bounces off what is
/// in `impactMask`. Its object needs a CharacterController and a CharacterAnimtorController.
class CharacterControllerMovement : public BaseMovement {
public:
    enum class JumpState {
        Ready,
        Requested,
        Spent  ///< Until it next stands on the ground.
    };

    /// One frame of turning, running, jumping and falling.
    void ProcessMove();

    /// Asks for a jump in the next step, if it is ready for one.
    void Jump();

    /// Carries it the length of `velocity` over `time` seconds, in place of any knock-back under way. A knock-back that
    /// takes no time does not move it.
    void PushBack(Engine::Vector3 velocity, float time);

    bool OnGround() const override { return characterController_->IsGrounded(); }
    float GetGravity() const override { return gravity; }
    bool IsMoving() const override;

    const Core::Ref<Engine::CharacterController>& characterController() const { return characterController_; }

    Core::Ref<Engine::SceneObject> impactEffect;  ///< A template, cloned at the point of each knock-back.
    float gravity = 0;                            ///< The vertical speed.
    double impact_timer = 0;                      ///< When the knock-back ends.
    Engine::Vector3 impact_velocity;
    JumpState jumpState = JumpState::Spent;

    static void Describe(Core::TypeBuilder<CharacterControllerMovement>& type);

protected:
    void OnCreate() override;
    void OnFrame() override { ProcessMove(); }
    void OnControllerHit(const Engine::ControllerHit& hit) override;

private:
    static constexpr double kNotFlying = -1;

    // These two give the horizontal velocity of the step.
    Engine::Vector3 Run(float seconds);
    Engine::Vector3 Reel();
    void JumpOrFall(float seconds);

    Core::Ref<Engine::CharacterController> characterController_;
    Core::Ref<CharacterAnimtorController> animtorController_;
    double timeFlying_ = kNotFlying;  ///< When the player's jump will count as a long fall.
};

}  // namespace Game

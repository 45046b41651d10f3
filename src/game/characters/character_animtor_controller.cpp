/*
 * Mirrors the state of a BaseMovement in animator parameters once a frame and passes on one-off
 * triggers. OnBegin has to find the Animator first; until then animator_ is unset, and both
 * OnFrame and Fire do nothing.
 */
#include "game/characters/character_animtor_controller.h"

namespace Game {
namespace {

constexpr Engine::ParameterKey kIsMove = "IsMove";
constexpr Engine::ParameterKey kGravity = "Gravity";
constexpr Engine::ParameterKey kIsLand = "IsLand";

}  // namespace

void CharacterAnimtorController::OnBegin() {
    baseMovement_ = GetComponent<BaseMovement>();
    // CharacterModel clones the skin under the character in its own OnCreate, so a search made
    // during creation could come too early.
    animator_ = GetComponentInChildren<Engine::Animator>();
    animator_->SetGraph(animatorController);
}

void CharacterAnimtorController::OnFrame() {
    if (!animator_) return;
    animator_->SetBool(kIsMove, baseMovement_->IsMoving());
    animator_->SetFloat(kGravity, baseMovement_->GetGravity());
    animator_->SetBool(kIsLand, baseMovement_->OnGround());
}

void CharacterAnimtorController::Fire(Engine::ParameterKey trigger) {
    // A trigger fired without an Animator is dropped, not kept for later.
    if (animator_) animator_->Fire(trigger);
}

void CharacterAnimtorController::Describe(Core::TypeBuilder<CharacterAnimtorController>& type) {
    type.Name("Game.CharacterAnimtorController").Base<Behaviour>();
    type.Field("animatorController", &CharacterAnimtorController::animatorController);
    type.Method("Jump", &CharacterAnimtorController::Jump);
    type.Method("Win", &CharacterAnimtorController::Win);
    type.Method("Lose", &CharacterAnimtorController::Lose);
}
REGISTER_TYPE(CharacterAnimtorController);

}  // namespace Game

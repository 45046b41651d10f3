/*
 * Takes a character that enters the trigger off its current cell and stops its AI, ignoring
 * colliders that carry no AI component.
 */
#include "game/hex_jump/ground.h"

#include "game/hex_jump/ai.h"
#include "platform/physics/collider.h"

namespace Game::HexJump {

void Ground::OnOverlapEnter(Engine::Collider& other) {
    const Core::Ref<AI> ai = other.GetComponent<AI>();
    if (!ai) return;
    ai->SetCurrentCell(nullptr);
    ai->Active = false;
}

void Ground::Describe(Core::TypeBuilder<Ground>& type) {
    type.Name("Game.HexJump.Ground").Base<Behaviour>();
}
REGISTER_TYPE(Ground);

}  // namespace Game::HexJump

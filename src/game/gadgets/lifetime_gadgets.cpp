/*
 * Holds three independent behaviours that clone a template on a timer, remove an object that has
 * fallen too low, and remove one some time after a character touches it.
 */
#include "game/gadgets/lifetime_gadgets.h"

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"

namespace Game {

using namespace Engine;

void SpawnerComponent::OnFrame() {
    timer += Time::Delta();
    if (timer < interval) return;
    // Subtracting instead of resetting keeps the surplus, so the average rate holds: at interval
    // 5, a timer of 5.2 leaves 0.2 for the next round. After a long frame, the backlog is worked
    // off one clone per frame.
    timer -= interval;
    const Ref<SceneObject> spawned = Clone(spawnTemplate);
    spawned->GetTransform().SetPosition(GetTransform().Position());
    // The clone is switched on explicitly, so the template itself can stay inactive.
    spawned->SetActive(true);
}

void SpawnerComponent::Describe(Core::TypeBuilder<SpawnerComponent>& type) {
    type.Name("Game.SpawnerComponent").Base<Behaviour>();
    type.Field("spawnTemplate", &SpawnerComponent::spawnTemplate);
    type.Field("interval", &SpawnerComponent::interval);
    type.Field("timer", &SpawnerComponent::timer);
}
REGISTER_TYPE(SpawnerComponent);

void DestroyComponent::OnFixedStep() {
    // The comparison is strict: an object at exactly MinPosY stays.
    if (GetTransform().Position().y < MinPosY) Destroy(Owner());
}

void DestroyComponent::Describe(Core::TypeBuilder<DestroyComponent>& type) {
    type.Name("Game.DestroyComponent").Base<Behaviour>();
    type.Field("MinPosY", &DestroyComponent::MinPosY);
}
REGISTER_TYPE(DestroyComponent);

void TriggerDestoryObj::OnOverlapEnter(Collider& other) {
    if (other.Owner().Layer() != Layers::IndexOf("Character")) return;
    // With a delay above 0 the object outlives this call, so its components can react to the
    // message below.
    Destroy(Owner(), delay);
    const Core::Value arguments[] = {delay};
    Owner().Send("OnOverlapDestroy", arguments);
    isDestroying_ = true;
    destroyTime_ = static_cast<float>(Time::Now()) + delay;
}

void TriggerDestoryObj::Describe(Core::TypeBuilder<TriggerDestoryObj>& type) {
    type.Name("Game.TriggerDestoryObj").Base<Behaviour>();
    type.Field("delay", &TriggerDestoryObj::delay);
    type.Property("DestroyTime", &TriggerDestoryObj::DestroyTime);
    type.Property("IsDestroying", &TriggerDestoryObj::IsDestroying);
}
REGISTER_TYPE(TriggerDestoryObj);

}  // namespace Game

#pragma once

#include <limits>

#include "platform/scene/behaviour.h"

// Gadgets that make objects come and go.
namespace Game {

/// Clones a template at its own position every `interval` seconds, at most once a frame.
class SpawnerComponent : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<SpawnerComponent>& type);

    Engine::Ref<Engine::SceneObject> spawnTemplate;
    float interval = 5;
    float timer = 0;
};

/// Destroys its object once that is below a height.
class DestroyComponent : public Engine::Behaviour {
public:
    void OnFixedStep() override;

    static void Describe(Core::TypeBuilder<DestroyComponent>& type);

    float MinPosY = -10;
};

/// Destroys its object `delay` seconds after something on the layer "Character" enters its trigger volume. Each such
/// entry sends the message `OnOverlapDestroy(delay)` to the object's components.
class TriggerDestoryObj : public Engine::Behaviour {
public:
    bool IsDestroying() const { return isDestroying_; }

    /// The time of the latest entry plus `delay`; the largest float before any.
    float DestroyTime() const { return destroyTime_; }

    void OnOverlapEnter(Engine::Collider& other) override;

    static void Describe(Core::TypeBuilder<TriggerDestoryObj>& type);

    float delay = 1;

private:
    bool isDestroying_ = false;
    float destroyTime_ = std::numeric_limits<float>::max();
};

}  // namespace Game

#pragma once

#include <limits>

#include "game/grid/hex_cell.h"
#include "platform/physics/collider.h"
#include "platform/scene/bound_event.h"

namespace Game::HexJump {

/// A tile that gives way. A quarter of a second after a character first touches it, it shakes for `delay`; then it
/// stops carrying, drops for half a second and is destroyed. Every touch tells that character's AI where it stands.
///
/// Its object needs a HexCell, and a trigger volume that reaches a little above its surface.
class Cell : public Engine::Behaviour {
public:
    /// From the first touch on.
    bool IsDestroying() const { return isDestroying_; }

    /// The time of the first touch plus `delay`; the largest float before that.
    float DestroyTime() const { return destroyTime_; }

    const Core::Ref<HexCell>& hexCell() const { return hexCell_; }

    float delay = 1;
    Core::Ref<Engine::SceneObject> render;  ///< The visible child.
    Core::Ref<Engine::Collider> collider;   ///< The surface.
    Engine::BoundEvent<> onTouched;         ///< Raised at the first touch.
    bool Active = false;                    ///< Touches count only while this is set.

    static void Describe(Core::TypeBuilder<Cell>& type);

protected:
    void OnCreate() override;
    void OnOverlapEnter(Engine::Collider& other) override { Touch(other.Owner()); }
    void OnOverlapStay(Engine::Collider& other) override { Touch(other.Owner()); }

private:
    void Touch(const Engine::SceneObject& other);
    void Collapse();

    bool isDestroying_ = false;
    float destroyTime_ = std::numeric_limits<float>::max();
    int characterLayer_ = -1;
    Core::Ref<HexCell> hexCell_;
};

}  // namespace Game::HexJump

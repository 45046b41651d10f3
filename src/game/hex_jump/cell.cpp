/*
 * Turns the first touch by a character into a timed collapse: the tile rests, shakes, stops
 * carrying anyone, sinks and is destroyed. Each touch also tells the character's AI where it
 * stands.
 */
#include "game/hex_jump/cell.h"

#include "game/hex_jump/ai.h"
#include "platform/animation/tweens.h"
#include "platform/scene/time.h"

namespace Game::HexJump {
namespace {

using namespace Engine;

constexpr float kCalmSeconds = 0.25F;
constexpr Vector3 kShakeReach{0, -0.1F, 0};
constexpr Tweens::ShakeStyle kShakeStyle{.swingsPerSecond = 10, .scatter = 90, .diesDown = false};
constexpr float kDropHeight = -3;
constexpr float kDropSeconds = 0.5F;

}  // namespace

void Cell::OnCreate() {
    characterLayer_ = Layers::IndexOf("Character");
    hexCell_ = GetComponent<HexCell>();
}

void Cell::Touch(const SceneObject& other) {
    if (!Active || other.Layer() != characterLayer_) return;
    // Done before the early return below, so a tile that is already collapsing still counts as the
    // character's current one.
    if (const Ref<AI> ai = other.GetComponent<AI>()) {
        ai->SetCurrentCell(hexCell_);
        ai->SetCurrentfloor(hexCell_->floor);
    }
    // The flag is set and tested in one step, so later touches neither restart the collapse nor
    // raise onTouched again.
    if (std::exchange(isDestroying_, true)) return;
    destroyTime_ = static_cast<float>(Time::Now()) + delay;
    onTouched.Raise();
    Collapse();
}

void Cell::Collapse() {
    const Ref<Transform> visible = render->GetTransform();
    // The collider goes off before the drop, so characters fall through while the visible part
    // sinks. Destruction comes last, as the earlier steps use the tile's parts. With a delay of 1,
    // the collider goes off after 1.25 seconds and the tile is destroyed after 1.75.
    TweenSequence(this)
        .Wait(kCalmSeconds)
        .Then(Tweens::Shake(visible, kShakeReach, delay, kShakeStyle).WithEase(Ease::InBounce))
        .Call([this] { collider->SetEnabled(false); })
        .Then(Tweens::MoveToLocalHeight(visible, kDropHeight, kDropSeconds).WithEase(Ease::InCubic))
        .Call([this] { Destroy(Owner()); });
}

void Cell::Describe(Core::TypeBuilder<Cell>& type) {
    type.Name("Game.HexJump.Cell").Base<Behaviour>();
    type.Field("delay", &Cell::delay);
    type.Field("render", &Cell::render);
    type.Field("collider", &Cell::collider);
    type.Field("onTouched", &Cell::onTouched);
}
REGISTER_TYPE(Cell);

}  // namespace Game::HexJump

/*
 * Chooses a target tile whenever the touched tile changes, and steers toward it in each frame.
 * Cell reports tile and floor on contact; a new tile triggers the choice, and a new floor restarts
 * the stay clock. The player's character skips choosing and steering and uses only the clock.
 */
#include "game/hex_jump/ai.h"

#include <limits>

#include "game/grid/hex_grid.h"
#include "game/hex_jump/cell.h"
#include "game/hex_jump/game_ui.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"

namespace Game::HexJump {
namespace {

using namespace Engine;

constexpr double kLongStaySeconds = 10;

bool IsCollapsing(const Component& tile) {
    // Needs a Cell on every tile passed in, as the result is used unchecked.
    return tile.GetComponent<Cell>()->IsDestroying();
}

}  // namespace

void AI::OnCreate() {
    character = GetComponent<BaseMovement>();
}

void AI::SetCurrentCell(const Ref<HexCell>& cell) {
    // Contacts report the same tile repeatedly; without this test the character would pick a new
    // random target each time.
    if (cell == currentCell_) return;
    currentCell_ = cell;
    FindClosetCell();
}

void AI::SetCurrentfloor(int floor) {
    if (std::exchange(currentfloor_, floor) != floor) floorStayTime_ = Time::Now();
}

void AI::FindClosetCell() {
    if (!Active || character->IsPlayer()) return;
    // Cleared first, so that losing the current tile also drops the old target.
    target_ = nullptr;
    if (!currentCell_) return;
    target_ = RandomIntactNeighbour();
    if (!target_) target_ = NearestIntactTile();
}

Ref<Transform> AI::RandomIntactNeighbour() {
    currentCell_->hexGrid->GetNeigeibor(*currentCell_, candidates_);
    // A collapsing tile still exists until its fall ends, so the grid still returns it.
    std::erase_if(candidates_, [](const Ref<HexCell>& tile) { return IsCollapsing(*tile); });
    const int count = static_cast<int>(candidates_.size());
    if (count == 0) return nullptr;
    return candidates_[count > 1 ? Core::Random::Shared().Range(0, count) : 0]->GetTransform();
}

Ref<Transform> AI::NearestIntactTile() const {
    const Transform& current = currentCell_->GetTransform();
    const Transform& floor = *current.Parent();
    const Vector3 here = GetTransform().Position();
    Ref<Transform> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (int i = 0; i < floor.ChildCount(); ++i) {
        Transform& tile = floor.Child(i);
        const float distance = Distance(tile.Position(), here);
        // The distance test comes first, so components are looked up only for tiles closer than
        // the best so far.
        if (distance >= shortest || &tile == &current || IsCollapsing(tile)) continue;
        shortest = distance;
        nearest = tile;
    }
    return nearest;
}

void AI::OnFrame() {
    if (floorStayTime_ > 0 && Time::Now() - floorStayTime_ > kLongStaySeconds && character->IsPlayer()) {
        GameUI::Announce(SpecialEventType::OnStayLongTime);
        // Stops the clock, so the stay is announced once until a change of floor restarts it.
        floorStayTime_ = kNotTiming;
    }
    if (!Active || !target_ || character->IsPlayer()) return;
    // Recomputed in each frame, because the character moves while the target stays chosen.
    character->Direction = (target_->Position() - GetTransform().Position()).Normalized();
}

void AI::Describe(Core::TypeBuilder<AI>& type) {
    type.Name("Game.HexJump.AI").Base<Behaviour>();
    type.Field("Active", &AI::Active).Mark(Core::Transient{});
}
REGISTER_TYPE(AI);

}  // namespace Game::HexJump

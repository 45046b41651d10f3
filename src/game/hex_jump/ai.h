#pragma once

#include <vector>

#include "game/characters/base_movement.h"
#include "game/grid/hex_cell.h"

namespace Game::HexJump {

/// Steers a computer's character from tile to tile: to a random intact neighbour, else to the nearest intact tile of
/// the floor. On the player's character it only remarks on a long stay on one floor.
class AI : public Engine::Behaviour {
public:
    /// The tile touched last. Setting another one, or none, makes a new choice of target.
    const Core::Ref<HexCell>& CurrentCell() const { return currentCell_; }
    void SetCurrentCell(const Core::Ref<HexCell>& cell);

    /// The floor of that tile. Setting another one starts the clock of the stay.
    int Currentfloor() const { return currentfloor_; }
    void SetCurrentfloor(int floor);

    /// The tile that it heads for. Without one it keeps its direction.
    const Core::Ref<Engine::Transform>& target() const { return target_; }

    Core::Ref<BaseMovement> character;
    bool Active = false;  ///< It chooses and steers only while this is set.

    static void Describe(Core::TypeBuilder<AI>& type);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr double kNotTiming = -1;

    void FindClosetCell();
    Core::Ref<Engine::Transform> RandomIntactNeighbour();
    Core::Ref<Engine::Transform> NearestIntactTile() const;

    Core::Ref<HexCell> currentCell_;
    Core::Ref<Engine::Transform> target_;
    int currentfloor_ = 0;
    double floorStayTime_ = kNotTiming;           ///< When it arrived on its floor.
    std::vector<Core::Ref<HexCell>> candidates_;  ///< Kept for its memory: on a seam it chooses in every step.
};

}  // namespace Game::HexJump

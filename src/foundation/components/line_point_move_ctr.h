#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

/// Moves its object from point to point at a steady speed, reaching at most one in a frame.
class LinePointMoveCtr : public Engine::Behaviour {
public:
    /// Sets off for the point at `index`; past the last there is nowhere to go. Throws Core::IndexError for a negative
    /// index. Transforms are followed as they move.
    void Move(std::vector<Engine::Vector3> points, int index = 0);
    void Move(std::vector<Engine::Ref<Engine::Transform>> trans, int index = 0);

    /// Heads for the nearest point instead; of two as near, for the later.
    void SetNearestIndex();

    void OnFrame() override;

    static void Describe(Core::TypeBuilder<LinePointMoveCtr>& type);

    static constexpr int kEndless = -1;

    float Speed = 1;              ///< World units per scaled second.
    float ignoreDistance = 0.1F;  ///< From this near it jumps onto the point.
    int cur_index = 0;            ///< Of the point that it is heading for.
    int loop = 0;                 ///< Laps after the first, or kEndless.

    std::function<Engine::Vector3(Engine::Vector3 step)> OnMove;  ///< May change each step before it is taken.
    Core::Handler<int> OnNextPoint;                               ///< With the new index, within a lap.
    Core::Handler<> OnFinished;                                   ///< At the end of every lap.

private:
    void SetOff(std::size_t count, int index);
    Engine::Vector3 PointAt(int index) const;
    void Take(Engine::Vector3 step);
    void NextPoint();

    // At most one of the two is not empty.
    std::vector<Engine::Vector3> _points;
    std::vector<Engine::Ref<Engine::Transform>> _trans;
    bool isMove = false;
    int pointCount = 0;
    int loopCount = 0;
};

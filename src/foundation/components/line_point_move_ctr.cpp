/*
 * Walks an object along a path, one step per frame. Move stores either fixed points or transforms
 * and SetOff resets the run; OnFrame then steps toward the point at cur_index, and on arrival
 * NextPoint advances, ends the run or begins another lap. PointAt hides which of the two lists is
 * in use.
 */
#include "foundation/components/line_point_move_ctr.h"

#include "platform/scene/time.h"

using Engine::Vector3;

void LinePointMoveCtr::Move(std::vector<Vector3> points, int index) {
    // SetOff comes first, so an index that it refuses leaves the old path untouched.
    SetOff(points.size(), index);
    _points = std::move(points);
    _trans.clear();
}

void LinePointMoveCtr::Move(std::vector<Engine::Ref<Engine::Transform>> trans, int index) {
    SetOff(trans.size(), index);
    _trans = std::move(trans);
    _points.clear();
}

void LinePointMoveCtr::SetOff(std::size_t count, int index) {
    if (index < 0) throw Core::IndexError("A path has no point before its first.");
    cur_index = index;
    pointCount = static_cast<int>(count);
    loopCount = 0;
    isMove = true;
}

void LinePointMoveCtr::SetNearestIndex() {
    const auto distanceTo = [this](int index) { return Distance(PointAt(index), GetTransform().Position()); };
    cur_index = 0;
    for (int index = 1; index < pointCount; ++index) {
        if (distanceTo(index) <= distanceTo(cur_index)) cur_index = index;
    }
}

void LinePointMoveCtr::OnFrame() {
    if (!isMove || cur_index >= pointCount) return;
    const Vector3 gap = PointAt(cur_index) - GetTransform().Position();
    const Vector3 step = gap.Normalized() * Speed * Engine::Time::Delta();
    // The second test prevents overshooting: with a gap of 0.3 and a step of 0.5, just the 0.3 is
    // taken.
    const bool arrives = gap.Length() <= ignoreDistance || step.Length() > gap.Length();
    Take(arrives ? gap : step);
    if (arrives) NextPoint();
}

Vector3 LinePointMoveCtr::PointAt(int index) const {
    const std::size_t at = Core::CheckIndex(index, pointCount);
    return _trans.empty() ? _points[at] : _trans[at]->Position();
}

void LinePointMoveCtr::Take(Vector3 step) {
    if (OnMove) step = OnMove(step);
    GetTransform().SetPosition(GetTransform().Position() + step);
}

void LinePointMoveCtr::NextPoint() {
    if (++cur_index < pointCount) return OnNextPoint(cur_index);
    // Cleared before the handler runs, so that with `loop` at 0 a Move made inside OnFinished
    // stays in force.
    isMove = false;
    OnFinished();
    // With `loop` at 2 the count goes 0, 1, 2 and the third finish ends the run. kEndless is below
    // any count, so it always falls through to the restart.
    if (loopCount < loop) {
        ++loopCount;
    } else if (loop != kEndless) {
        return;
    }
    cur_index = 0;
    isMove = true;
}

void LinePointMoveCtr::Describe(Core::TypeBuilder<LinePointMoveCtr>& type) {
    using Self = LinePointMoveCtr;
    type.Name("LinePointMoveCtr").Base<Behaviour>();
    type.Field("Speed", &Self::Speed).Field("ignoreDistance", &Self::ignoreDistance);
    type.Field("cur_index", &Self::cur_index).Field("loop", &Self::loop);
    type.Method("SetNearestIndex", &Self::SetNearestIndex);
}
REGISTER_TYPE(LinePointMoveCtr);

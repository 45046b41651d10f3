/*
 * Places one transform on an ellipse round another, frame by frame, from an angle that grows with
 * scaled time. OnCreate measures the radius once, OnFrame advances the angle, and PointAt turns an
 * angle into a position for both the motion and the drawn orbit. PointAt reads both the target and
 * the settings anew, so the orbit follows a moving target.
 */
#include "foundation/physical/revolution.h"

#include "platform/scene/time.h"

namespace Tarn::Physical {
namespace {

using Engine::Vector3;

constexpr float kFullTurn = 360;
constexpr float kFullTurnRadians = 2 * Engine::kPi;
constexpr float kGizmoStepRadians = 0.1F;

}  // namespace

void Revolution::OnCreate() {
    // With either end absent here the radius stays 0, and later frames put the transform on the
    // centre.
    if (HasBothEnds()) _radius = Distance(RevolutionTarget->Position(), RevolutionSelf->Position());
}

void Revolution::OnFrame() {
    if (!HasBothEnds()) return;
    Angle_ += RevolutionSpeed * Engine::Time::Delta();
    // Keeps the angle small so that a float stays precise: 359 + 2 = 361 becomes 1.
    if (Angle_ > kFullTurn) Angle_ -= kFullTurn;
    RevolutionSelf->SetPosition(PointAt(Angle_ * Engine::kDegToRad));
}

void Revolution::OnGizmos(Engine::Gizmos& gizmos) const {
    if (!ShowGizmos || !HasBothEnds()) return;
    gizmos.color = Engine::Color::Red();
    gizmos.Line(RevolutionTarget->Position(), RevolutionSelf->Position());
    gizmos.color = Engine::Color::Blue();
    for (float from = 0; from < kFullTurnRadians; from += kGizmoStepRadians) {
        // The last of the 63 pieces is cut short at the full turn, so that the outline closes
        // without overlapping.
        gizmos.Line(PointAt(from), PointAt(std::min(from + kGizmoStepRadians, kFullTurnRadians)));
    }
}

Vector3 Revolution::PointAt(float radians) const {
    const Vector3 center = RevolutionTarget->Position() + Vector3(XDeviation, YDeviation, ZDeviation);
    const Vector3 swing(std::cos(radians), std::sin(radians), std::sin(radians));
    // With a radius of 3 and factors of 2, angle 0 lies (6, 0, 0) from the centre and 90 degrees
    // (0, 6, 6).
    return center + swing * _radius * Vector3(XRotateSpeed, YRotateSpeed, ZRotateSpeed);
}

void Revolution::Describe(Core::TypeBuilder<Revolution>& type) {
    using Self = Revolution;
    type.Name("Tarn.Physical.Revolution").Base<Behaviour>();
    type.Field("RevolutionTarget", &Self::RevolutionTarget).Field("RevolutionSelf", &Self::RevolutionSelf);
    type.Field("XDeviation", &Self::XDeviation).Field("YDeviation", &Self::YDeviation);
    type.Field("ZDeviation", &Self::ZDeviation);
    type.Field("XRotateSpeed", &Self::XRotateSpeed).Field("YRotateSpeed", &Self::YRotateSpeed);
    type.Field("ZRotateSpeed", &Self::ZRotateSpeed);
    type.Field("RevolutionSpeed", &Self::RevolutionSpeed).Field("ShowGizmos", &Self::ShowGizmos);
}
REGISTER_TYPE(Revolution);

}  // namespace Tarn::Physical

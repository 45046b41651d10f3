#pragma once

#include "platform/render/gizmos.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Physical {

/// Moves one transform round another, starting on the target's +x side. The radius is their distance when the component
/// is created. It rests while either is absent.
class Revolution : public Engine::Behaviour, public Engine::GizmoSource {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnGizmos(Engine::Gizmos& gizmos) const override;

    static void Describe(Core::TypeBuilder<Revolution>& type);

    Engine::Ref<Engine::Transform> RevolutionTarget;
    Engine::Ref<Engine::Transform> RevolutionSelf;  ///< The one that is moved.

    /// From the target to the centre of the orbit.
    float XDeviation = 0;
    float YDeviation = 0;
    float ZDeviation = 0;

    /// Not speeds, but factors on the radius along each axis. Y and z swing together, so having both tilts the orbit.
    float XRotateSpeed = 2;
    float YRotateSpeed = 2;
    float ZRotateSpeed = 2;

    float RevolutionSpeed = 50;  ///< Degrees per scaled second.
    bool ShowGizmos = false;

private:
    bool HasBothEnds() const { return RevolutionTarget && RevolutionSelf; }
    Engine::Vector3 PointAt(float radians) const;

    float _radius = 0;
    float Angle_ = 0;  ///< Degrees.
};

}  // namespace Tarn::Physical

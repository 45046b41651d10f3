#pragma once

#include "platform/scene/behaviour.h"

namespace Engine {

/// Jolts its object sideways and up and down, on top of whatever else moves it, a CameraRig beside it included.
class CameraShake : public Behaviour {
public:
    /// Starts afresh at full reach, and dies down over `duration`. Does nothing while the component is inactive.
    void Shake();

    /// What it has added to the local position at present.
    Vector3 Offset() const { return offset_; }

    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<CameraShake>& type);

    float reach = 0.2F;     ///< Along each of the two axes.
    float duration = 0.4F;  ///< Scaled seconds.
    float swingsPerSecond = 14;

private:
    Routine Run();
    void SetOffset(Vector3 offset);

    Vector3 offset_;
    RoutineHandle run_;
};

}  // namespace Engine

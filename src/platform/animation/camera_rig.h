#pragma once

#include <optional>

#include "platform/scene/transform.h"

namespace Engine {

/// Where a camera stands, how it is turned and how wide it sees.
struct Shot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// A point of view that a CameraRig can take. It draws nothing and never moves its own object. Its place comes from a
/// DollyTrack beside it, else from `follow`, else from its object; its aim from `lookAt`, else from its object.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float blendSeconds = 1;  ///< How long the rig takes to get here from another camera; 0 cuts.
    float fieldOfView = 60;  ///< Degrees, from bottom to top.

    Ref<Transform> follow;
    Vector3 offset{0, 3, -6};     ///< From `follow`, in world units.
    bool turnsWithTarget = true;  ///< Whether both offsets turn with the heading of `follow`, its turn about y.

    Ref<Transform> lookAt;
    Vector3 lookOffset;  ///< From `lookAt` to the point in the middle of the picture.

    /// Lag, as the seconds in which about two thirds of a gap are made up; 0 is rigid. `damping` is per world axis and
    /// applies to both targets, so a larger y rides out jumps.
    Vector3 damping{0.1F, 0.2F, 0.1F};
    float headingDamping = 0.3F;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<VirtualCamera>& type);

private:
    friend class CameraRig;

    /// Moves on by that much time and gives the shot. A target that is gone is held where it was last seen.
    Shot Film(float seconds);
    void ForgetTargets();
    void Trail(std::optional<Vector3>& seen, const Ref<Transform>& target, float seconds) const;

    std::optional<Vector3> followed_;
    std::optional<Vector3> watched_;
    std::optional<float> heading_;
};

/// Moves the Camera of its object to the active VirtualCamera of the highest priority, after OnLateFrame. Among equals
/// the one activated last wins. The first camera is cut to, later ones are blended to. A scene has one rig.
class CameraRig : public Component {
public:
    /// The camera that was shown, or blended to, in the last frame.
    const Ref<VirtualCamera>& Live() const { return live_; }
    bool IsBlending() const { return blendLeft_ > 0; }

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<CameraRig>& type);

private:
    friend class VirtualCamera;
    struct Crew;

    void SwitchTo(VirtualCamera& camera);
    void Update(VirtualCamera& camera, float seconds);

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> leaving_;  ///< Keeps filming during the blend, unless that began inside another.
    Shot from_;
    Shot shown_;
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
};

}  // namespace Engine

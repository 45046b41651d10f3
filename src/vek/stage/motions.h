#pragma once

#include <string>

#include "platform/scene/behaviour.h"

// Components that place their own object after everything else has moved.
namespace Vek::Stage {

/// Follows the position and rotation of a target without becoming its child.
class AttachController : public Engine::Behaviour {
public:
    /// Follows `target` from this call on, or its active descendant named `attach_child_name`, or nothing if it has no
    /// such descendant. An absent target is ignored.
    void Attach(const Core::Ref<Engine::Transform>& target);

    std::string attach_child_name;
    Engine::Vector3 offset;  ///< In world space: it does not turn with the target.

    static void Describe(Core::TypeBuilder<AttachController>& type);

protected:
    void OnLateFrame() override { Follow(); }

private:
    void Follow() const;

    Core::Ref<Engine::Transform> target_;
};

/// Takes the main camera's rotation, and so always shows it the same face.
class LookCamera : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<LookCamera>& type);

protected:
    void OnLateFrame() override;
};

/// Bobs around the local position that it was created at.
class UpDownFloat : public Engine::Behaviour {
public:
    float speed = 1;  ///< Radians per scaled second.
    float range = 1;  ///< How far it goes to either side.

    static void Describe(Core::TypeBuilder<UpDownFloat>& type);

protected:
    void OnCreate() override { pos_ = GetTransform().LocalPosition(); }
    void OnLateFrame() override;

private:
    Engine::Vector3 pos_;
};

}  // namespace Vek::Stage

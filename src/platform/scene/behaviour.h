#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Engine {

class Collider;
class Collider2D;
struct Contact;
struct Contact2D;
struct ControllerHit;

/// The hooks that the loop calls on a list of behaviours.
enum class FrameHook { Begin, FixedStep, Frame, LateFrame };
inline constexpr std::size_t kFrameHookCount = 4;

/// Marks each class of behaviour with the frame hooks that it overrides: only those put it on the loop's lists.
struct OverriddenHooks {
    std::array<bool, kFrameHookCount> overridden{};
};

/// A component with logic: it takes part in the frame, hears from physics, and owns routines.
class Behaviour : public Component {
public:
    /// Once, when it is active, before its first OnFixedStep, OnFrame or OnLateFrame.
    virtual void OnBegin() {}

    /// While it is active, in the order in which the behaviours became so.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// From the physics step, on both objects: a trigger volume overlaps a collider, or two solid ones touch.
    virtual void OnOverlapEnter(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}
    virtual void OnOverlapEnter2D(Collider2D& /*other*/) {}
    virtual void OnOverlapStay2D(Collider2D& /*other*/) {}
    virtual void OnOverlapExit2D(Collider2D& /*other*/) {}
    virtual void OnContactEnter2D(const Contact2D& /*contact*/) {}
    virtual void OnContactStay2D(const Contact2D& /*contact*/) {}
    virtual void OnContactExit2D(const Contact2D& /*contact*/) {}

    /// From inside CharacterController::Move, for each surface that it touched.
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}

    /// The application goes to the background or comes back; it is about to quit. For all behaviours on active objects.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Runs the routine up to its first wait, inside this call. It stops when this behaviour is destroyed or its object
    /// deactivated, but not when it is merely disabled. An exception ends it and is logged. On an inactive object
    /// nothing starts: an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a described method of this behaviour after `delay` scaled seconds, and then every `interval` if that is
    /// above zero, at most once a frame. Such calls go on while it is inactive. Throws MissingMemberError.
    void CallLater(std::string_view method, float delay, float interval = 0);

    /// Cancels the pending calls of one method, or all of them.
    void CancelCalls(std::string_view method = {});

    static void Describe(Core::TypeBuilder<Behaviour>& type);

    template <class T>
    static void DescribeSubclass(Core::TypeBuilder<T>& type) {
        // An override makes the member pointer's class differ, or, when it is not public, makes it unreachable.
        using Inherited = void (Behaviour::*)();
        constexpr bool kSameBegin = requires { Inherited{&T::OnBegin}; };
        constexpr bool kSameFixedStep = requires { Inherited{&T::OnFixedStep}; };
        constexpr bool kSameFrame = requires { Inherited{&T::OnFrame}; };
        constexpr bool kSameLateFrame = requires { Inherited{&T::OnLateFrame}; };
        type.Mark(OverriddenHooks{{!kSameBegin, !kSameFixedStep, !kSameFrame, !kSameLateFrame}});
    }

private:
    friend class HookList;
    friend class World;

    void ActivityChanged() final;
    void ObjectStopped() final;

    std::array<int, kFrameHookCount> listPlaces_{-1, -1, -1, -1};
    bool begun_ = false;
    std::vector<RoutineHandle> routines_;
};

/// Calls `hook(behaviour)` on each active behaviour of an object, without allocating. An exception is logged, and a
/// hook may add or destroy anything. This is how physics and the like deliver their callbacks.
template <class F>
void ForEachActiveBehaviour(SceneObject& object, F hook) {
    object.VisitActiveBehaviours([](Behaviour& behaviour, void* state) { (*static_cast<F*>(state))(behaviour); },
                                 &hook);
}

}  // namespace Engine

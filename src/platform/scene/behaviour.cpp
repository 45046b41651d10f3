/*
 * Connects a behaviour to the world's routines, delayed calls and frame hooks. ActivityChanged
 * joins or leaves the hook lists to match the active state, and ObjectStopped ends the routines.
 */
#include "platform/scene/behaviour.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace Engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) throw Core::ArgumentNullError("There is no routine to start");
    if (!Owner().IsActive() || dying_) {
        Core::Log::Error(fmt::format("A routine cannot start on {}, which is not active", Owner().Path()));
        return {};
    }
    HookCall::CheckDepth([this] { return "StartRoutine on " + Owner().Path(); });
    return World::Current().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    // The member is emptied first, so that nothing a Stop sets off can change the list under the
    // loop.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Behaviour::CallLater(std::string_view method, float delay, float interval) {
    const std::vector<const Core::Method*> methods = GetType().FindMethods(method);
    // Searched from the back: among several overloads without parameters, the last one listed is
    // taken.
    const auto found = std::find_if(methods.rbegin(), methods.rend(),
                                    [](const Core::Method* candidate) { return candidate->Parameters().empty(); });
    if (found == methods.rend()) {
        throw Core::MissingMemberError(fmt::format("{} has no method {}()", GetType().FullName(), method));
    }
    // The world gets a point in time, not a delay: at 10 with a delay of 2.5 it is 12.5.
    World::Current().CallLater(*this, **found, Time::Now() + delay, interval);
}

void Behaviour::CancelCalls(std::string_view method) {
    World::Current().CancelCalls(*this, method);
}

void Behaviour::ActivityChanged() {
    const auto* hooks = GetType().Marker<OverriddenHooks>();
    // Without a Begin of its own there is nothing to wait for, so it counts as begun.
    if (!hooks->overridden[static_cast<std::size_t>(FrameHook::Begin)]) begun_ = true;
    for (std::size_t i = 0; i < kFrameHookCount; ++i) {
        const auto hook = static_cast<FrameHook>(i);
        HookList& list = World::Current().Hooks(hook);
        if (!IsActive()) {
            list.Leave(*this);
        } else if (hooks->overridden[i] && !(hook == FrameHook::Begin && begun_)) {
            // Only overridden hooks are joined, and Begin only until `begun_` is set, so
            // activating again does not repeat it.
            list.Join(*this);
        }
    }
}

void Behaviour::ObjectStopped() {
    StopAllRoutines();
}

void Behaviour::Describe(Core::TypeBuilder<Behaviour>& type) {
    type.Name("Engine.Behaviour").Base<Component>();
}

REGISTER_TYPE(Behaviour);

}  // namespace Engine

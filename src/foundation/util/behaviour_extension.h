#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

/// Actions put off on a behaviour. Each starts one routine on `owner` and returns its handle; when that routine is
/// stopped, the action is dropped. An empty action throws ArgumentNullError.
namespace Tarn::Util::BehaviourExtension {

/// After scaled seconds, or real ones; never inside the call.
Engine::RoutineHandle ExecuteDelay(Engine::Behaviour& owner, std::function<void()> action, float seconds,
                                   bool timeScale = true);

/// In the first frame in which the condition holds: inside the call if it already does, or is empty.
Engine::RoutineHandle ExecuteWhen(Engine::Behaviour& owner, std::function<void()> action,
                                  std::function<bool()> condition);

Engine::RoutineHandle ExecuteNextFrame(Engine::Behaviour& owner, std::function<void()> action);

/// In this frame, once it has been drawn.
Engine::RoutineHandle ExecuteEndOfFrame(Engine::Behaviour& owner, std::function<void()> action);

/// Runs the routine that `factory` makes. The factory lives as long as it does, so here it may be a capturing lambda.
Engine::RoutineHandle Co(Engine::Behaviour& owner, std::function<Engine::Routine()> factory);

/// Starts the owner's described method of that name, which takes nothing and returns a Routine, after stopping the run
/// that an earlier call started. Throws MissingMemberError when there is no such method, having called and stopped
/// nothing, also when the owner has a method of that name that is not a routine.
Engine::RoutineHandle RestartRoutine(Engine::Behaviour& owner, const std::string& methodName);

}  // namespace Tarn::Util::BehaviourExtension

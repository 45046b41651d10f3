#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

namespace Vek::Stage::BehaviourExtend {

/// Runs `action` after `delay` seconds, scaled or real, in a routine of the component; at once if that is not above 0.
Engine::RoutineHandle DelayAction(Engine::Behaviour& component, float delay, std::function<void()> action,
                                  bool timeScale = true);

/// Starts the routine, first stopping the one from the same function that was last started this way.
///
/// There is one record per function for the whole program, and a component stops only its own routines. So this is for
/// routines that one component runs at a time: a start on another component displaces the record.
void ReStartRoutine(Engine::Behaviour& component, Engine::Routine routine);

}  // namespace Vek::Stage::BehaviourExtend

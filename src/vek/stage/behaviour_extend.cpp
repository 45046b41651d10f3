#include "vek/stage/behaviour_extend.h"

#include <string>
#include <unordered_map>

namespace Vek::Stage::BehaviourExtend {
namespace {

using namespace Engine;

struct StartedRoutine {
    Ref<Behaviour> owner;
    RoutineHandle handle;
};

/// By the routines' origin.
std::unordered_map<std::string, StartedRoutine> corDic;

Routine RunAfter(float delay, std::function<void()> action, bool timeScale) {
    if (delay > 0) {
        Wait wait = timeScale ? Seconds(delay) : RealSeconds(delay);
        co_await std::move(wait);
    }
    if (!action) throw Core::NullReferenceError("There is no action to run");
    action();
}

Routine RunSingle(std::string kind, Routine routine) {
    co_await std::move(routine);
    corDic.erase(kind);
}

}  // namespace

RoutineHandle DelayAction(Behaviour& component, float delay, std::function<void()> action, bool timeScale) {
    return component.StartRoutine(RunAfter(delay, std::move(action), timeScale));
}

void ReStartRoutine(Behaviour& component, Routine routine) {
    const std::string kind = routine.Origin();
    if (const auto last = corDic.find(kind); last != corDic.end() && last->second.owner.Get() == &component) {
        RoutineHandle(last->second.handle).Stop();
    }
    const RoutineHandle handle = component.StartRoutine(RunSingle(kind, std::move(routine)));
    corDic[kind] = {component, handle};
}

}  // namespace Vek::Stage::BehaviourExtend

#include "foundation/util/behaviour_extension.h"

namespace Tarn::Util::BehaviourExtension {
namespace {

using Engine::Behaviour;
using Engine::Routine;
using Engine::RoutineHandle;

Routine ActAfter(Engine::Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

RoutineHandle Execute(Behaviour& owner, Engine::Wait wait, std::function<void()> action) {
    if (!action) throw Core::ArgumentNullError("There is no action to run");
    return owner.StartRoutine(ActAfter(std::move(wait), std::move(action)));
}

Routine CoRun(std::function<Routine()> factory) {
    co_await factory();
}

struct NamedRun {
    Engine::Ref<Behaviour> owner;
    std::string name;
    RoutineHandle handle;
};

}  // namespace

RoutineHandle ExecuteDelay(Behaviour& owner, std::function<void()> action, float seconds, bool timeScale) {
    return Execute(owner, timeScale ? Engine::Seconds(seconds) : Engine::RealSeconds(seconds), std::move(action));
}

RoutineHandle ExecuteWhen(Behaviour& owner, std::function<void()> action, std::function<bool()> condition) {
    if (!condition) condition = [] { return true; };
    return Execute(owner, {Engine::Wait::Kind::Condition, 0, std::move(condition)}, std::move(action));
}

RoutineHandle ExecuteNextFrame(Behaviour& owner, std::function<void()> action) {
    return Execute(owner, Engine::NextFrame(), std::move(action));
}

RoutineHandle ExecuteEndOfFrame(Behaviour& owner, std::function<void()> action) {
    return Execute(owner, Engine::EndOfFrame(), std::move(action));
}

RoutineHandle Co(Behaviour& owner, std::function<Routine()> factory) {
    if (!factory) throw Core::ArgumentNullError("There is no routine to run");
    return owner.StartRoutine(CoRun(std::move(factory)));
}

RoutineHandle RestartRoutine(Behaviour& owner, const std::string& methodName) {
    // Chosen by what it returns, so that a method of the name which is no routine is never called.
    std::vector<const Core::Method*> methods = owner.GetType().FindMethods(methodName);
    const bool named = !methods.empty();
    std::erase_if(methods, [](const Core::Method* method) {
        return !method->Returns<Routine>() || !method->Parameters().empty();
    });
    if (methods.empty()) {
        const std::string& type = owner.GetType().FullName();
        throw Core::MissingMemberError(named ? type + "." + methodName + " is no routine that takes nothing"
                                             : type + " has no routine " + methodName);
    }
    const Core::Value made = methods.back()->Invoke(Core::Instance::Of(owner));
    auto* routine = made.TryGet<Routine>();
    if (!routine) throw Core::InvalidOperationError(owner.GetType().FullName() + "." + methodName + " made no routine");

    static std::vector<NamedRun> runs;
    for (const NamedRun& run : std::vector(runs)) {
        if (run.owner == &owner && run.name == methodName) run.handle.Stop();
    }
    std::erase_if(runs, [](const NamedRun& run) { return !run.handle.IsRunning(); });
    const Engine::Ref<Behaviour> watched = owner;
    RoutineHandle handle = owner.StartRoutine(std::move(*routine));
    runs.push_back({watched, methodName, handle});
    return handle;
}

}  // namespace Tarn::Util::BehaviourExtension

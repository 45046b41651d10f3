/*
 * Runs each delayed action in a coroutine of its own on one host object. DealyAction files an
 * entry in datas_ before it starts the coroutine; when the wait ends, WaitAndRun takes the entry
 * out and calls the action. Cancelling also takes entries out and stops their coroutines, so
 * datas_ holds only what is pending.
 */
#include "vek/stage/single_routine.h"

namespace Vek::Stage {

using namespace Engine;

Ref<SingleRoutine> SingleRoutine::Ins() {
    if (!ins_) ins_ = SceneObject::CreateHost("SingleRoutine", Hide::kFromHierarchy)->AddComponent<SingleRoutine>();
    return ins_;
}

void SingleRoutine::DealyAction(const Key& obj, std::optional<std::string> id, float time, std::function<void()> action,
                                bool timeScaled) {
    // The counter is shared by all owners: the first two actions without an id get "0" and "1".
    const ActionData data{OwnerOrHost(obj), id ? *id : std::to_string(idCounter_++), time, std::move(action),
                          timeScaled};
    const auto [entry, added] = datas_[data.obj].try_emplace(data.id, data);
    if (!added) throw Core::ArgumentError("An action with the id '" + data.id + "' is already pending");
    entry->second.routine = StartRoutine(WaitAndRun(data));
}

void SingleRoutine::CancleAction(const Key& obj, const std::string& id) {
    Take(OwnerOrHost(obj), id).Stop();
}

void SingleRoutine::CancleAllAction(const Key& obj) {
    if (OwnerOrHost(obj).Get() == this) return;
    if (const auto actions = datas_.extract(obj)) {
        for (const auto& [id, data] : actions.mapped()) data.routine.Stop();
    }
}

SingleRoutine::Key SingleRoutine::OwnerOrHost(const Key& obj) {
    return obj ? obj : Key(this);
}

// `data` is the coroutine's own copy, so the action is still there after Take has removed the
// entry.
Routine SingleRoutine::WaitAndRun(ActionData data) {
    Wait wait = data.timeScaled ? Seconds(data.time) : RealSeconds(data.time);
    co_await std::move(wait);
    Take(data.obj, data.id);  // First, so that the id is free even if the action throws or uses it again.
    if (data.action) data.action();
}

RoutineHandle SingleRoutine::Take(const Key& owner, const std::string& id) {
    const auto actions = datas_.find(owner);
    if (actions == datas_.end()) return {};
    const auto entry = actions->second.extract(id);
    // An owner's map goes with its last entry, so owners with nothing pending take no room.
    if (actions->second.empty()) datas_.erase(actions);
    return entry ? entry.mapped().routine : RoutineHandle();
}

void SingleRoutine::Describe(Core::TypeBuilder<SingleRoutine>& type) {
    type.Name("Vek.Stage.SingleRoutine").Base<Behaviour>();
}
REGISTER_TYPE(SingleRoutine);

}  // namespace Vek::Stage

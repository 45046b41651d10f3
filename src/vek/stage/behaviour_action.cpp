#include "vek/stage/behaviour_action.h"

#include "platform/scene/loop.h"
#include "vek/stage/behaviour_extend.h"
#include "vek/stage/single_routine.h"

namespace Vek::Stage {

void BehaviourAction::OnBegin() {
    if (type == StartType::WhenStarted) StartOnSelf();
}

void BehaviourAction::OnActivate() {
    if (type == StartType::WhenEnabled) StartOnSelf();
    // A world being torn down makes no objects, so the host that carries a late action must be there beforehand.
    if ((type == StartType::WhenDisabled || type == StartType::WhenDestroyed) && delay > 0) SingleRoutine::Ins();
}

void BehaviourAction::OnDeactivate() {
    if (type != StartType::WhenDisabled) return;
    StartOnHost([self = Core::Ref(this), event = action] {
        if (self) self->Run();
        event.Raise();
    });
}

void BehaviourAction::OnTeardown() {
    if (type != StartType::WhenDestroyed) return;
    Run();
    StartOnHost([event = action] { event.Raise(); });
}

void BehaviourAction::StartOnSelf() {
    const auto work = [this] {
        Run();
        action.Raise();
    };
    BehaviourExtend::DelayAction(*this, delay, work, timeScale);
}

void BehaviourAction::StartOnHost(std::function<void()> work) const {
    if (delay <= 0) {
        work();
    } else if (!Engine::Loop::Current().IsQuitting()) {
        BehaviourExtend::DelayAction(*SingleRoutine::Ins(), delay, std::move(work), timeScale);
    }
}

void Describe(Core::TypeBuilder<StartType>& type) {
    using enum StartType;
    type.Name("Vek.Stage.StartType");
    type.Enumerators({{"WhenStarted", WhenStarted},
                      {"WhenEnabled", WhenEnabled},
                      {"WhenDisabled", WhenDisabled},
                      {"WhenDestroyed", WhenDestroyed}});
}
REGISTER_TYPE(StartType);

void BehaviourAction::Describe(Core::TypeBuilder<BehaviourAction>& type) {
    type.Name("Vek.Stage.BehaviourAction").Base<Behaviour>();
    type.Field("delay", &BehaviourAction::delay);
    type.Field("timeScale", &BehaviourAction::timeScale);
    type.Field("type", &BehaviourAction::type);
    type.Field("action", &BehaviourAction::action);
}
REGISTER_TYPE(BehaviourAction);

}  // namespace Vek::Stage

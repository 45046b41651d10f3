#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/bound_event.h"

namespace Vek::Stage {

enum class StartType { WhenStarted, WhenEnabled, WhenDisabled, WhenDestroyed };
void Describe(Core::TypeBuilder<StartType>& type);

/// Calls Run and then raises `action`, some time after a chosen point of its own life.
///
/// A wait that begins on starting or enabling ends when the object is deactivated. One that begins on disabling or
/// destruction outlasts the object. Run cannot, so on destruction it is called without the delay.
class BehaviourAction : public Engine::Behaviour {
public:
    float delay = 0;        ///< Seconds; at once unless above zero.
    bool timeScale = true;  ///< Whether those are scaled seconds or real ones.
    StartType type = StartType::WhenStarted;
    Engine::BoundEvent<> action;

    static void Describe(Core::TypeBuilder<BehaviourAction>& type);

protected:
    virtual void Run() {}

    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnTeardown() override;

private:
    void StartOnSelf();
    void StartOnHost(std::function<void()> work) const;
};

}  // namespace Vek::Stage

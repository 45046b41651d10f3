#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "vek/disposable.h"

namespace Vek::StateMachine {

class StateMachine;

/// One named state of a StateMachine.
class State : public IDisposable {
public:
    explicit State(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    virtual void OnEnter() = 0;
    virtual void OnTick(float time) = 0;
    virtual void OnExit() = 0;

    Core::Ref<StateMachine> machine;  ///< Set when it is added.

private:
    std::string name_;
};

/// Switches between states only inside Update, so a state never exits in the middle of its own code.
/// Exceptions from states and handlers reach the caller.
class StateMachine : public Core::Object, public IDisposable {
public:
    /// Throws ArgumentError when the name is taken, or the state is null.
    void AddState(const std::shared_ptr<State>& state);

    /// Asks for a switch at the next Update; the latest request wins. The very first state becomes current at once,
    /// without OnEnter. An unknown name and that of the current state are ignored.
    void SetState(const std::string& name);

    /// Makes the requested switch, then ticks the current state with `time`.
    void Update(float time);

    /// Disposes and drops all states, with any request and the handlers. The machine can then be filled again.
    void Dispose() override;

    const std::shared_ptr<State>& Current() const { return current_; }

    Core::Event<State&> onStateChange;  ///< After the new state's OnEnter.
    bool isPause = false;               ///< While set, Update does nothing.

private:
    void Switch();

    Core::OrderedMap<std::string, std::shared_ptr<State>> states_;
    std::shared_ptr<State> current_;
    std::shared_ptr<State> nextState_;
};

}  // namespace Vek::StateMachine

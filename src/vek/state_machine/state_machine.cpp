/*
 * Runs one state at a time. SetState normally just notes a request, which the next Update carries
 * out through Switch before it ticks.
 */
#include "vek/state_machine/state_machine.h"

#include "platform/core/log.h"

namespace Vek::StateMachine {

void StateMachine::AddState(const std::shared_ptr<State>& state) {
    if (!state) throw Core::ArgumentNullError("There is no state to add");
    states_.Add(state->Name(), state);
    // Comes after Add, which throws for a taken name, so a refused state is not tied to this
    // machine.
    state->machine = this;
}

void StateMachine::SetState(const std::string& name) {
    const auto found = states_.find(name);
    if (found == states_.end() || found->second == current_) return;
    (current_ ? nextState_ : current_) = found->second;
}

// A state may dispose of the machine from any hook, so each is called through a pointer of its own.
void StateMachine::Update(float time) {
    if (!current_ || isPause) return;
    // The request is not cleared after a switch; this comparison keeps it from running again.
    if (nextState_ && nextState_ != current_) Switch();
    if (const auto state = current_) state->OnTick(time);
}

void StateMachine::Switch() {
    const auto left = current_;
    left->OnExit();
    // Read after OnExit, so a SetState made there still counts, and a Dispose made there leaves
    // null and ends the switch.
    const auto entered = nextState_;
    if (!entered) return;
    current_ = entered;
    entered->OnEnter();
    onStateChange.Raise(*entered);
    Core::Log::Info("change state " + entered->Name());
}

void StateMachine::Dispose() {
    // Walks a copy, so a state's Dispose may change the map without breaking the loop.
    const auto states = states_;
    for (const auto& [name, state] : states) state->Dispose();
    states_.clear();
    current_ = nullptr;
    nextState_ = nullptr;
    onStateChange.Clear();
}

}  // namespace Vek::StateMachine

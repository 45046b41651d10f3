/*
 * Steps a state machine and poses its object accordingly. The setters and Play change the
 * parameter values or the state and wake the driver; Advance then tries the transitions, moves the
 * clip time on, blends and writes the pose, and returns whether more is left to do. States and
 * parameters are held as indices into the graph, so a change of graph has to reset them.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    // Advance adds only the clips beyond ClipCount, so clips kept from the old graph would stand
    // in for the first states of the new one.
    pose_.Release();
    graph_ = std::move(graph);
    Reset();
}

void Animator::Reset() {
    // Also sizes the values to the graph, since Set and the conditions index them without a check.
    values_.assign(graph_ ? graph_->Parameters().size() : 0, 0);
    Enter(0, 0);
}

void Animator::Set(ParameterKey key, ParameterKind kind, double value) {
    if (!graph_) return;
    const std::optional<std::size_t> index = graph_->FindParameter(key);
    if (index && graph_->Parameters()[*index].kind == kind) {
        // Only a real change wakes the animator, so setting the same value every frame causes no
        // work.
        if (std::exchange(values_[*index], value) != value) Wake();
    } else if (!std::exchange(warned_, true)) {
        // The flag is not cleared by a new graph, so an Animator warns once in its whole life.
        Core::Log::Warning(fmt::format("{} was given a parameter that the graph \"{}\" lacks or has as another kind",
                                       Owner().Path(), graph_->Name()));
    }
}

void Animator::Play(std::string_view state, float fade) {
    if (!graph_) return;
    const std::optional<std::size_t> index = graph_->FindState(state);
    if (!index)
        throw Core::KeyNotFoundError(fmt::format("The graph \"{}\" has no state \"{}\"", graph_->Name(), state));
    Enter(*index, fade);
}

std::string_view Animator::StateName() const {
    return graph_ ? graph_->states[state_].name : std::string_view();
}

void Animator::Enter(std::size_t state, float fade) {
    state_ = state;
    elapsed_ = 0;
    fadeLeft_ = fade;
    Wake();
}

void Animator::OnActivate() {
    Wake();
}

void Animator::OnDeactivate() {
    Reset();
}

bool Animator::Advance(float seconds) {
    if (!graph_) return false;
    while (pose_.ClipCount() < graph_->states.size()) pose_.Add(graph_->states[pose_.ClipCount()].clip, GetTransform());

    const bool moved =
        TakeTransition(graph_->anyState, true) || TakeTransition(graph_->states[state_].transitions, false);
    // Looked up only now, because a transition may just have changed `state_`.
    const AnimatorState& state = graph_->states[state_];
    // Worked out before the time moves on. The frame in which a clip passes its end therefore
    // still counts as busy, and the next one tries the transitions against the new time.
    const bool busy = moved || fadeLeft_ > seconds || WaitsForTime();
    const double from = elapsed_;
    const double to = elapsed_ += seconds * state.speed;
    // Holds the clip itself, since Write may run code that replaces the graph before the events
    // are sent.
    const std::shared_ptr<Clip> announcer = state.clip && !state.clip->events.empty() ? state.clip : nullptr;

    // A fade closes its share of the gap that is left, so it can start from any pose, even the middle of another fade.
    pose_.Blend(state_, to, fadeLeft_ > seconds ? seconds / fadeLeft_ : 1);
    // Closing a share of what is left makes an even fade: 0.75 seconds in frames of 0.25 close
    // 1/3, then 1/2, then all of the remaining gap.
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0F);

    // Both run the game's code, which may change anything here.
    pose_.Write();
    if (announcer) announcer->SendEvents(Owner(), from, to);
    return busy;
}

bool Animator::TakeTransition(const std::vector<AnimatorTransition>& transitions, bool fromAnyState) {
    const auto holds = [this](const auto& condition) { return condition.HoldsFor(values_[condition.parameter]); };
    const auto isTrigger = [this](const auto& condition) { return IsTrigger(condition); };
    for (const AnimatorTransition& transition : transitions) {
        const auto& conditions = transition.conditions;
        // An empty list holds, so a transition without conditions waits for `after` alone.
        if (!std::all_of(conditions.begin(), conditions.end(), holds)) continue;
        // The time is not wrapped when a clip loops: with a clip of 2 seconds an `after` of 1.5 is
        // reached at 3 seconds, in the second round. The absolute value lets a state with negative
        // speed get there too.
        if (std::abs(elapsed_) < transition.after * ClipLength()) continue;
        // Without this, a condition that stays true would restart the playing state again and
        // again.
        if (fromAnyState && transition.target == state_ &&
            std::none_of(conditions.begin(), conditions.end(), isTrigger)) {
            continue;
        }
        // Cleared only once the transition is certain, so a trigger whose other conditions fail
        // stays set for a later frame.
        for (const AnimatorTransition::Condition& condition : conditions) {
            if (IsTrigger(condition)) values_[condition.parameter] = 0;
        }
        Enter(transition.target, transition.fade);
        return true;
    }
    return false;
}

bool Animator::IsTrigger(const AnimatorTransition::Condition& condition) const {
    return graph_->Parameters()[condition.parameter].kind == ParameterKind::Trigger;
}

/// Whether time alone can still change the pose or the state.
bool Animator::WaitsForTime() const {
    const AnimatorState& state = graph_->states[state_];
    if (!state.clip) return false;
    if (state.clip->loop || elapsed_ <= ClipLength()) return true;
    // A clip that does not loop may have ended while a way out with an `after` above 1 is still to
    // come due.
    const auto pending = [this](const AnimatorTransition& way) { return elapsed_ < way.after * ClipLength(); };
    return std::any_of(state.transitions.begin(), state.transitions.end(), pending) ||
           std::any_of(graph_->anyState.begin(), graph_->anyState.end(), pending);
}

float Animator::ClipLength() const {
    const std::shared_ptr<Clip>& clip = graph_->states[state_].clip;
    // A length of 0 means that no `after` holds up a state without a clip.
    return clip ? clip->Length() : 0;
}

void Animator::Describe(Core::TypeBuilder<Animator>& type) {
    type.Name("Engine.Animator").Base<PoseDriver>();
    type.Property("graph", &Animator::Graph, &Animator::SetGraph);
    type.Method("Play", &Animator::Play, {"state", "fade"});
}
REGISTER_TYPE(Animator);

}  // namespace Engine

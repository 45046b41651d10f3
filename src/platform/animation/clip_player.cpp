/*
 * Keeps a state per clip and turns the enabled ones into one pose. Starting a clip only sets its
 * state; Advance then moves the times, sends events, shows the pose and switches off what has
 * ended, in that order. States are added but never removed, so a state's position in states_ is
 * also the index of its clip in pose_.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/scene/scene_object.h"

namespace Engine {

void ClipPlayer::Play() {
    if (clip) Start(DefaultState());
}

void ClipPlayer::PlayClip(std::string_view name) {
    Start(State(name));
}

void ClipPlayer::Start(ClipState& state) {
    Stop();
    state.enabled = true;
    state.weight = 1;
    // Played backwards, a clip starts at its end.
    state.time = state.speed < 0 ? state.clip->Length() : 0;
}

// Leaves the times alone and writes no pose, so the object stays as last shown.
void ClipPlayer::Stop() {
    for (ClipState& state : states_) {
        state.enabled = false;
        state.weight = 0;
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& state) { return state.enabled; });
}

// Adds states for clips assigned since the last call. The list keeps references to earlier states
// valid while it grows.
std::list<ClipState>& ClipPlayer::States() {
    if (clip) StateOf(clip);
    for (const std::shared_ptr<Clip>& other : clips) {
        if (other) StateOf(other);
    }
    Wake();
    return states_;
}

ClipState& ClipPlayer::State(std::string_view name) {
    for (ClipState& state : States()) {
        if (state.clip->Name() == name) return state;
    }
    throw Core::KeyNotFoundError(fmt::format("{} has no clip \"{}\"", Owner().Path(), name));
}

ClipState& ClipPlayer::DefaultState() {
    if (!clip) throw Core::InvalidOperationError(fmt::format("{} has no default clip", Owner().Path()));
    Wake();
    return StateOf(clip);
}

// Compares the pointer, not the name, so a clip that is both the default and in `clips` has one
// state.
ClipState& ClipPlayer::StateOf(const std::shared_ptr<Clip>& wanted) {
    for (ClipState& state : states_) {
        if (state.clip == wanted) return state;
    }
    return states_.emplace_back(ClipState{wanted});
}

void ClipPlayer::ShowPose() {
    float total = 0;
    std::size_t index = 0;
    for (const ClipState& state : states_) {
        if (index == pose_.ClipCount()) pose_.Add(state.clip, GetTransform());
        if (state.enabled && state.weight > 0) {
            total += state.weight;
            // Dividing by the total so far makes a running average. Weights 1, 1 and 2 give shares
            // 1, 1/2 and 1/2, which work out at 1/4, 1/4 and 1/2 once all are blended.
            pose_.Blend(index, state.time, state.weight / total);
        }
        ++index;
    }
    pose_.Write();
}

void ClipPlayer::OnActivate() {
    if (playOnActivate) Play();
    Wake();
}

bool ClipPlayer::Advance(float seconds) {
    for (ClipState& state : states_) {
        if (!state.enabled) continue;
        const float from = state.time;
        const float to = from + seconds * state.speed;
        // Without a loop the time may run past the end, which is how the check below knows that
        // the clip is over. As that check is strict, an event right at the end is still passed
        // before the state goes off.
        state.time = state.clip->loop ? state.clip->TimeAt(to) : to;
        state.clip->SendEvents(Owner(), from, to);
    }
    // Must come before states are switched off, or the last pose of an ending clip would not be
    // shown.
    ShowPose();
    for (ClipState& state : states_) {
        const bool ended = state.speed < 0 ? state.time < 0 : state.time > state.clip->Length();
        if (ended && !state.clip->loop) state.enabled = false;
    }
    return IsPlaying();
}

void ClipPlayer::Describe(Core::TypeBuilder<ClipPlayer>& type) {
    type.Name("Engine.ClipPlayer").Base<PoseDriver>();
    type.Field("clip", &ClipPlayer::clip).Field("clips", &ClipPlayer::clips);
    type.Field("playOnActivate", &ClipPlayer::playOnActivate);
    type.Method("Play", &ClipPlayer::Play).Method("PlayClip", &ClipPlayer::PlayClip, {"name"});
    type.Method("Stop", &ClipPlayer::Stop);
}
REGISTER_TYPE(ClipPlayer);

}  // namespace Engine

/*
 * Turns the tracks of an asset into lanes of sorted keys and answers questions of time about them.
 * AddTrack splits a track into up to four lanes, and Sample reads one lane at a time within the
 * clip. TimeAt maps elapsed time to such a time, while SendEvents works on the elapsed time
 * itself, so that it can see a loop's seam being crossed.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace Engine {

void ClipTrack::Describe(Core::TypeBuilder<ClipTrack>& type) {
    type.Name("Engine.ClipTrack");
    type.Field("path", &ClipTrack::path).Field("ease", &ClipTrack::ease);
    type.Field("move", &ClipTrack::move).Field("turn", &ClipTrack::turn).Field("scale", &ClipTrack::scale);
    type.Field("property", &ClipTrack::property).Field("keys", &ClipTrack::keys);
}

void ClipEvent::Describe(Core::TypeBuilder<ClipEvent>& type) {
    type.Name("Engine.ClipEvent");
    type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call).Field("text", &ClipEvent::text);
}

// Needs at least one key, which AddLane ensures by making no lane without keys. With keys at 0 and
// 2, time 1 gives the eased share of 0.5 between them.
Vector4 Clip::Lane::Sample(float time, bool stepped) const {
    auto next = keys.begin();
    while (next != keys.end() && next->time <= time) ++next;
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end() || stepped) return previous.value;
    // The scan has left previous.time <= time < next->time, so the divisor is above zero. Some
    // eases overshoot, so the share can fall outside 0 to 1.
    return Extrapolate(previous.value, next->value, Eased(ease, (time - previous.time) / (next->time - previous.time)));
}

void Clip::AddTrack(const ClipTrack& track) {
    if (track.property.empty() != track.keys.empty()) {
        throw Core::ArgumentError("A track needs both \"property\" and \"keys\", or neither");
    }
    AddLane(track, Channel::kMove, track.move);
    AddLane(track, Channel::kTurn, track.turn);
    AddLane(track, Channel::kScale, track.scale);
    AddLane(track, track.property, track.keys);
}

void Clip::AddLane(const ClipTrack& track, std::string_view property, const ClipTrack::Keys& keys) {
    if (keys.empty()) return;
    Lane lane{track.path, std::string(property), track.ease};
    // The map hands out its keys in ascending order, on which both Sample and the use of back()
    // below depend.
    for (const auto& [time, value] : keys) lane.keys.push_back({time, value.ToVector()});
    lastKey_ = std::max(lastKey_, lane.keys.back().time);
    lanes_.push_back(std::move(lane));
}

float Clip::TimeAt(double elapsed) const {
    const double span = Length();
    if (span <= 0) return 0;
    // Rounding down makes negative time wrap as well: in a loop of 2 seconds, 5 becomes 1 and -0.5
    // becomes 1.5.
    return static_cast<float>(loop ? elapsed - std::floor(elapsed / span) * span : Clamp(elapsed, 0.0, span));
}

// The start counts and the end does not, so steps that follow on from one another send an event
// once. Playing backwards is mirrored by negating the times, which keeps the same rule.
bool Clip::Passes(double time, double from, double to) const {
    if (to < from) return Passes(-time, -from, -to);
    const double span = Length();
    // Moves the event to its first repeat at or after `from`. With a span of 2, an event at 0.5
    // and a step from 3.8 to 4.6, it lands on 4.5 and passes.
    if (loop && span > 0) time += std::ceil((from - time) / span) * span;
    return from <= time && time < to;
}

void Clip::SendEvents(SceneObject& receiver, double from, double to) const {
    // By index and by copy: a receiver may edit the events.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!Passes(events[i].time, from, to)) continue;
        const ClipEvent event = events[i];
        const Core::Value argument = event.text;
        receiver.Send(event.call, {&argument, event.text ? 1U : 0U});
    }
}

void Clip::Describe(Core::TypeBuilder<Clip>& type) {
    type.Name("Engine.Clip").Base<Asset>();
    type.Field("length", &Clip::length).Field("loop", &Clip::loop).Field("events", &Clip::events);
    type.WriteOnlyProperty<std::vector<ClipTrack>>("tracks", [](Clip& clip, const std::vector<ClipTrack>& tracks) {
        for (const ClipTrack& track : tracks) clip.AddTrack(track);
    });
}
REGISTER_TYPE(Clip);

}  // namespace Engine

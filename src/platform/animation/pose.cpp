/*
 * Mixes clips into one set of channel values and then writes that set to the objects below a root.
 * Add gives each path and property one slot, which the clips share, Blend changes the slot values
 * in memory, and Write passes them on to the channels. Each Blend starts from what the one before
 * left, so the order of the calls matters: from 0, a full blend to 10 and then a quarter toward 20
 * gives 12.5.
 */
#include "platform/animation/pose.h"

namespace Engine {
namespace {

/// The same angles give or take whole turns, as near to `target` as they get.
Vector4 NearestAngles(Vector4 angles, Vector4 target) {
    // The remainder lies between -180 and 180. For an angle of 350 and a target of 10 it is -20,
    // which gives -10, so a blend turns 20 degrees and not 340.
    const auto nearest = [](float angle, float to) { return to + std::remainder(angle - to, 360.0F); };
    return {nearest(angles.x, target.x), nearest(angles.y, target.y), nearest(angles.z, target.z), angles.w};
}

}  // namespace

void Pose::Add(std::shared_ptr<const Clip> clip, Transform& root) {
    // Entered before the null test, so that clip numbers follow the order of the Add calls even
    // for a null clip.
    BoundClip& bound = clips_.emplace_back(BoundClip{std::move(clip)});
    if (!bound.clip) return;
    for (const Clip::Lane& lane : bound.clip->Lanes()) {
        const Ref<Transform> target = lane.path.empty() ? Ref<Transform>(root) : root.Find(lane.path);
        if (!target) continue;
        try {
            const std::size_t slot = SlotFor(lane, *target);
            // Slots that later clips add lie beyond the end of this list, which Blend reads as
            // null.
            bound.lanes.resize(slots_.size());
            bound.lanes[slot] = &lane;
        } catch (const Core::Exception&) {
            ReportHookError(root);
        }
    }
}

std::size_t Pose::SlotFor(const Clip::Lane& lane, Transform& target) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].boundFor->path == lane.path && slots_[i].boundFor->property == lane.property) return i;
    }
    const Channel channel(target, lane.property);
    // Value and written both begin at rest, so Write skips the slot until a clip drives or changes
    // it.
    slots_.push_back({channel, &lane, channel.Rest(), channel.Rest()});
    return slots_.size() - 1;
}

void Pose::Blend(std::size_t clip, double elapsed, float weight) {
    const BoundClip& bound = clips_[clip];
    const float time = bound.clip ? bound.clip->TimeAt(elapsed) : 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const Clip::Lane* lane = i < bound.lanes.size() ? bound.lanes[i] : nullptr;
        const Vector4 target = lane ? lane->Sample(time, slot.channel.IsSwitch()) : slot.channel.Rest();
        if (lane) slot.driven = true;
        if (weight >= 1) {
            slot.value = target;
        } else if (slot.value != target) {
            const Vector4 start = slot.channel.HoldsAngles() ? NearestAngles(slot.value, target) : slot.value;
            slot.value = Extrapolate(start, target, weight);
        }
    }
}

void Pose::Write() {
    // By index: a setter may run hooks that add a clip or release the pose.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // The exchange stands first so that the flag is cleared in either case. A driven slot is
        // written even when unchanged, which overrides what other code has set meanwhile.
        if (!std::exchange(slot.driven, false) && slot.value == slot.written) continue;
        slot.written = slot.value;
        slot.channel.Write(slot.value);
    }
}

void Pose::Release() {
    // Emptied before the setters run, so a hook finds a pose without slots. Clearing the clips may
    // leave `boundFor` dangling; the loop reads just the channel.
    const std::vector<Slot> slots = std::exchange(slots_, {});
    clips_.clear();
    for (const Slot& slot : slots) slot.channel.Write(slot.channel.Rest());
}

}  // namespace Engine

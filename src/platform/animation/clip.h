#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/ease.h"
#include "platform/assets/asset.h"

namespace Engine {

/// What a clip does to one object. Keys map seconds to values; see Channel for what can be animated.
struct ClipTrack {
    using Keys = std::map<float, KeyValue>;

    std::string path;  ///< Below the object that plays the clip; empty for itself. Skipped where there is none.
    Keys move;
    Keys turn;
    Keys scale;
    std::string property;  ///< What `keys` animates.
    Keys keys;
    Ease ease = Ease::InOutSine;  ///< From each key to the next.

    static void Describe(Core::TypeBuilder<ClipTrack>& type);
};

/// A message sent to the components of the object that plays a clip, when playing passes `time`.
struct ClipEvent {
    float time = 0;
    std::string call;                 ///< A described method.
    std::optional<std::string> text;  ///< Its argument, if it takes one.

    static void Describe(Core::TypeBuilder<ClipEvent>& type);
};

/// A piece of animation for an object and its descendants. A ClipPlayer or an Animator plays it.
class Clip : public Asset {
public:
    /// The keys of one channel, laid out for sampling.
    struct Lane {
        struct Key {
            float time;
            Vector4 value;
        };

        std::string path;
        std::string property;
        Ease ease;
        std::vector<Key> keys;

        /// Holds the first and the last value outside the keys. `stepped` holds each value until the next key.
        Vector4 Sample(float time, bool stepped) const;
    };

    /// Adds a track to a clip that nothing plays yet. Throws ArgumentError when it has only one of `property` and
    /// `keys`.
    void AddTrack(const ClipTrack& track);
    const std::vector<Lane>& Lanes() const { return lanes_; }

    /// Seconds: up to the last key, or `length` where that is given.
    float Length() const { return length.value_or(lastKey_); }

    /// The time within the clip after playing for `elapsed` seconds.
    float TimeAt(double elapsed) const;

    /// Sends the events from one elapsed time up to another, in either direction, each at most once.
    void SendEvents(SceneObject& receiver, double from, double to) const;

    std::optional<float> length;
    bool loop = false;
    std::vector<ClipEvent> events;

    static void Describe(Core::TypeBuilder<Clip>& type);

private:
    void AddLane(const ClipTrack& track, std::string_view property, const ClipTrack::Keys& keys);
    bool Passes(double time, double from, double to) const;

    std::vector<Lane> lanes_;
    float lastKey_ = 0;
};

}  // namespace Engine
